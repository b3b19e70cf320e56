// report_file_floor REPORT SIZE INPUT...: the file work of a batch run and nothing else, the floor
// under the batch run's time on a given file system. It reads each input whole, writes SIZE bytes
// in 4 KB pieces (the stream buffer's size) under a temporary name beside REPORT, flushes it to the
// disk, renames it over REPORT and flushes the folder, the durable steps by which the batch run
// replaces its report. Linked statically as the program is, so that both start alike. Exit code 0, or 2 with a line on standard error when a step fails.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int Fail(const char* step, const char* path) {
    std::fprintf(stderr, "report_file_floor: %s %s: %s\n", step, path, std::strerror(errno));
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s REPORT SIZE INPUT...\n", argv[0]);
        return 2;
    }
    char* end = nullptr;
    const long size = std::strtol(argv[2], &end, 10);
    if (*end || size < 0) {
        std::fprintf(stderr, "report_file_floor: size %s is not a count of bytes\n", argv[2]);
        return 2;
    }
    static char block[4096];
    for (int i = 3; i < argc; ++i) {
        const int in = open(argv[i], O_RDONLY | O_CLOEXEC);
        if (in < 0) return Fail("open", argv[i]);
        ssize_t n = 0;
        while ((n = read(in, block, sizeof block)) > 0) {
        }
        close(in);
        if (n < 0) return Fail("read", argv[i]);
    }
    const std::string temporary = std::string(argv[1]) + "~" + std::to_string(getpid());
    const int out = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (out < 0) return Fail("create", temporary.c_str());
    std::memset(block, '1', sizeof block);
    for (long left = size; left > 0;) {
        const long piece = left < static_cast<long>(sizeof block) ? left : static_cast<long>(sizeof block);
        if (write(out, block, piece) != piece) {
            close(out);
            unlink(temporary.c_str());
            return Fail("write", temporary.c_str());
        }
        left -= piece;
    }
    // The bytes on the disk before the name, as the writer places its report.
    const bool flushed = fsync(out) == 0;
    if (close(out) != 0 || !flushed || rename(temporary.c_str(), argv[1]) != 0) {
        unlink(temporary.c_str());
        return Fail("replace", argv[1]);
    }
    // The folder's entries after the rename; as for the writer, a folder that cannot be flushed has
    // nothing to flush.
    const std::string report = argv[1];
    const std::size_t slash = report.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : report.substr(0, slash);
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        (void)fsync(dir);
        close(dir);
    }
    return 0;
}

#include "platform/host/file_kind.h"

const char* File_Kind_Text(mode_t mode) {
    if (S_ISREG(mode)) return "";
    if (S_ISLNK(mode)) return "ein Link";
    if (S_ISDIR(mode)) return "ein Ordner";
    if (S_ISFIFO(mode)) return "eine Pipe";
    if (S_ISSOCK(mode)) return "ein Socket";
    return "ein Gerät";
}

bool Same_File(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool Same_File(const char* a, const char* b) {
    struct stat x {}, y {};
    return a && b && stat(a, &x) == 0 && stat(b, &y) == 0 && Same_File(x, y);
}

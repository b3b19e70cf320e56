// The mark of the window that edits a position: taken, held elsewhere, left behind by a killed
// window, and the short lock around the write of the input file.
#include "app/position_mark.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "common/base_path.h"
#include "common/run_state.h"
#include "test_support.h"
#include "text/cp437.h"

namespace {

// Position B001 with file id 1 in a scratch folder.
struct Position_Mark : ::testing::Test {
    Scratch_Dir dir;
    std::string mark_file;
    void SetUp() override {
        Set_Base_Path(dir.file("B001").c_str());
        std::snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_01.INP");
        mark_file = dir.file("B001_01.LCK");
    }
};

// Another open of the mark file, as another window's or a batch run's: locks one byte of it.
struct Other_Open {
    int fd;
    explicit Other_Open(const std::string& path) : fd(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644)) {}
    ~Other_Open() { close(fd); }
    bool Lock(off_t byte) {
        struct flock lock {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = byte;
        lock.l_len = 1;
        return fcntl(fd, F_OFD_SETLK, &lock) == 0;
    }
};

std::string Host_Name() {
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    return host;
}

}  // namespace

TEST_F(Position_Mark, TheMarkNamesThisProcessAndGoesWithTheRelease) {
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
    EXPECT_EQ(Read_File(mark_file), std::to_string(getpid()) + " " + Host_Name() + "\n");
    Other_Open other(mark_file);
    EXPECT_FALSE(other.Lock(0)) << "a second window finds the mark held";
    Release_Position_Mark();
    EXPECT_FALSE(File_Exists(mark_file));
}

// The holder's text as the read-only window's messages name it; a holder that has not written its
// name yet, or a damaged text, is not named. Only printable ASCII of the host name is kept.
TEST_F(Position_Mark, AMarkHeldElsewhereMakesTheWindowReadOnlyAndNamesItsHolder) {
    const std::string open_elsewhere = "Die Position ist bereits in einem anderen Fenster geöffnet"_cp;
    const struct {
        std::string text;
        std::string named;
    } cases[] = {
        {"4711 rechner\n", " (Prozess 4711 auf rechner)."},
        {"4711\n", " (Prozess 4711)."},
        {"4711 rech\tner\x01\n", " (Prozess 4711 auf rechner)."},
        {"", "."},
        {"rechner 4711\n", "."},
        {"-5 rechner\n", "."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Reset_Position_Mark_State();
        std::remove(mark_file.c_str());
        Other_Open window(mark_file);
        ASSERT_TRUE(window.Lock(0));
        ASSERT_EQ(write(window.fd, c.text.data(), c.text.size()), static_cast<ssize_t>(c.text.size()));
        EXPECT_FALSE(Take_Position_Mark());
        EXPECT_TRUE(Position_Read_Only());
        EXPECT_EQ(Position_Open_Elsewhere(), open_elsewhere + c.named);
        Release_Position_Mark();
        EXPECT_EQ(Read_File(mark_file), c.text) << "the holder's mark stays as it is";
    }
}

// A mark file that no process locks (its window was killed) is taken over and rewritten.
TEST_F(Position_Mark, AFileThatNoProcessLocksIsTakenOver) {
    Write_File(mark_file, "4711 rechner\n");
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
    EXPECT_EQ(Read_File(mark_file), std::to_string(getpid()) + " " + Host_Name() + "\n");
}

// Where no mark can be made the window edits as without one; nothing is written through a link
// in the mark file's place.
TEST_F(Position_Mark, WithoutAPlaceForTheMarkTheWindowEdits) {
    Write_File(dir.file("target"), "Text");
    ASSERT_EQ(symlink(dir.file("target").c_str(), mark_file.c_str()), 0);
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
    EXPECT_EQ(Read_File(dir.file("target")), "Text");
    Release_Position_Mark();
    Set_Base_Path(dir.file("missing/B001").c_str());
    EXPECT_TRUE(Take_Position_Mark());
    EXPECT_FALSE(Position_Read_Only());
}

// The write lock holds the write byte only: an open window (its mark held elsewhere) does not hold
// up a batch run, a window's write does, for as long as the lock lives. Without a mark file no
// window is open, and nothing is made.
TEST_F(Position_Mark, TheWriteLockWaitsForAWriteButNotForAnOpenWindow) {
    {
        const Position_Write_Lock lock;
        EXPECT_EQ(lock.fd, -1);
    }
    EXPECT_FALSE(File_Exists(mark_file));

    Other_Open window(mark_file);
    ASSERT_TRUE(window.Lock(0));
    {
        const Position_Write_Lock batch;
        EXPECT_TRUE(batch.own);
        EXPECT_FALSE(window.Lock(1)) << "the window's save waits for the batch run";
    }
    EXPECT_TRUE(window.Lock(1));
}

TEST_F(Position_Mark, TheWindowsWriteLockIsTakenOnItsMark) {
    ASSERT_TRUE(Take_Position_Mark());
    Other_Open batch(mark_file);
    {
        const Position_Write_Lock save;
        EXPECT_FALSE(save.own);
        EXPECT_FALSE(batch.Lock(1)) << "a batch run waits for the save";
    }
    EXPECT_TRUE(batch.Lock(1));
    EXPECT_FALSE(batch.Lock(0)) << "the mark is still held";
}

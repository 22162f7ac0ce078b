// SPDX-License-Identifier: Zlib
// A load that runs short of what the process may use (descriptors, the size of the files it
// writes) fails with a sentence that says what ran short, and no signal reaches the host.
#include <vantrel/Button.h>
#include <vantrel/ImageFile.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/Fixtures.h"
#include "support/ImageFiles.h"

#ifdef __linux__
#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

using namespace testing_support;

namespace {

#ifdef __linux__

std::string text(const char* s) {
    return s != nullptr ? s : "(null)";
}

// An LBM of about 9 KB: a PBM of 96 by 80 pixels, not packed.
Bytes nineKilobyteLbm() {
    return lbm(96, 80, true, false);
}

constexpr const char* kTooLarge =
    "the private copy of the file for Allegro's loader would pass the process's file-size limit";

// What a child process under a file-size limit of `limitBytes` makes of `file`: 0 when both the
// check and a button gave `expected` (an empty one: loaded), 1 when they did not; the parent
// sees the signal that stopped it, if one did.
int judgeUnderFileSizeLimit(const std::string& file, rlim_t limitBytes,
                            const std::string& expected) {
    const pid_t child = fork();
    if (child == 0) {
        const rlimit limit = {limitBytes, limitBytes};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(2);
        }
        const std::string problem = text(vantrel::imageFileProblem(file));
        const Button b(1, 0, 0, file);
        const bool asExpected = expected.empty()
                                    ? problem == "(null)" && b.image != nullptr
                                    : problem == expected && b.image == nullptr &&
                                          text(vantrel::getLastImageFileProblem()) == expected;
        _exit(asExpected ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

// The LBM copy's writes count against RLIMIT_FSIZE: past it, the kernel would send SIGXFSZ and
// stop the host. A 9 KB LBM under a 4 KiB limit is refused with a sentence; under 16 KiB, and a
// BMP (decoded from memory) under 4 KiB, load.
TEST(ImageFileResourcesTest, AFileSizeLimitRefusesTheLbmCopyWithoutASignal) {
    useDepth(32);
    const std::string lbmFile = scratchFile("limited.lbm");
    writeFile(lbmFile, nineKilobyteLbm());
    BitmapPtr face = makeBitmap(64, 48, makecol(10, 200, 30));
    const std::string bmpFile = scratchFile("limited.bmp");
    writeFile(bmpFile, saved(face.get(), "bmp"));
    const struct {
        const std::string& file;
        rlim_t limit;
        std::string expected;
    } rows[] = {
        {lbmFile, 4096, kTooLarge},
        {lbmFile, 16384, ""},
        {bmpFile, 4096, ""},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(judgeUnderFileSizeLimit(row.file, row.limit, row.expected), 0)
            << row.file << " under " << row.limit << " bytes (128 + n: stopped by signal n)";
    }
    std::remove(lbmFile.c_str());
    std::remove(bmpFile.c_str());
}

// Where /proc is not mounted, load_lbm() cannot open the private copy by its /proc/self/fd name:
// the LBM is refused with a sentence that names /proc. A child process hides /proc under an
// empty file system in a mount namespace of its own (exit 77: it could not).
TEST(ImageFileResourcesTest, WithoutProcAnLbmIsRefusedWithASentenceNamingIt) {
    const std::string file = scratchFile("noproc.lbm");
    writeFile(file, lbm(8, 6, false, true));
    const std::string expected =
        "the private copy of the file cannot be opened by name for Allegro's loader: /proc is "
        "not mounted";
    const pid_t child = fork();
    if (child == 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) != 0 ||
            mount("none", "/proc", "tmpfs", 0, nullptr) != 0) {
            _exit(77);
        }
        const Button b(1, 0, 0, file);
        _exit(text(vantrel::imageFileProblem(file)) == expected && b.image == nullptr &&
                      text(vantrel::getLastImageFileProblem()) == expected
                  ? 0
                  : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    std::remove(file.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "no mount namespace can be made here";
    }
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the sentence is not: " << expected;
}

// The highest descriptor open now, or -1.
int highestDescriptor() {
    int highest = -1;
    if (DIR* d = opendir("/proc/self/fd")) {
        while (const dirent* e = readdir(d)) {
            highest = std::max(highest, std::atoi(e->d_name));
        }
        closedir(d);
    }
    return highest;
}

// Leaves the process exactly `free` descriptors for as long as it lives: the soft limit just
// above the open ones, and every number below it but `free` taken.
class DescriptorsLeft {
public:
    explicit DescriptorsLeft(int free) {
        ok_ = getrlimit(RLIMIT_NOFILE, &saved_) == 0;
        const rlimit tight = {static_cast<rlim_t>(highestDescriptor() + 1 + 8), saved_.rlim_max};
        ok_ = ok_ && setrlimit(RLIMIT_NOFILE, &tight) == 0;
        for (int fd; ok_ && (fd = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) {
            taken_.push_back(fd);
            ok_ = taken_.size() < 4096;
        }
        for (int i = 0; ok_ && i < free; ++i) {
            close(taken_.back());
            taken_.pop_back();
        }
    }
    ~DescriptorsLeft() {
        for (const int fd : taken_) {
            close(fd);
        }
        setrlimit(RLIMIT_NOFILE, &saved_);
    }
    DescriptorsLeft(const DescriptorsLeft&) = delete;
    DescriptorsLeft& operator=(const DescriptorsLeft&) = delete;

    // Whether the limit could be set and the descriptors taken.
    bool ok() const { return ok_; }

private:
    rlimit saved_ = {};
    std::vector<int> taken_;
    bool ok_ = false;
};

// An LBM needs two descriptors at once (the file and its private copy), other formats one: with
// fewer the sentence names what found none. With enough, each loads.
TEST(ImageFileResourcesTest, TooFewDescriptorsAreNamedAsSuch) {
    useDepth(32);
    const std::string lbmFile = scratchFile("descriptors.lbm");
    writeFile(lbmFile, lbm(8, 6, false, true));
    BitmapPtr face = makeBitmap(8, 6, makecol(10, 200, 30));
    const std::string bmpFile = scratchFile("descriptors.bmp");
    writeFile(bmpFile, saved(face.get(), "bmp"));
    const struct {
        const std::string& file;
        int free;
        const char* expected;
    } rows[] = {
        {lbmFile, 1,
         "no file descriptor is free for the private copy of the file that Allegro's loader "
         "reads"},
        {lbmFile, 0, "no file descriptor is free to open the file"},
        {bmpFile, 0, "no file descriptor is free to open the file"},
        {lbmFile, 2, nullptr},
        {bmpFile, 1, nullptr},
    };
    for (const auto& row : rows) {
        std::string problem, last;
        bool loaded = false;
        {
            const DescriptorsLeft left(row.free);
            if (!left.ok()) {
                GTEST_SKIP() << "the descriptor limit cannot be lowered here";
            }
            problem = text(vantrel::imageFileProblem(row.file));
            const Button b(1, 0, 0, row.file);
            loaded = b.image != nullptr;
            last = text(vantrel::getLastImageFileProblem());
        }
        const std::string what = row.file + " with " + std::to_string(row.free) + " free";
        EXPECT_EQ(problem, text(row.expected)) << what;
        EXPECT_EQ(loaded, row.expected == nullptr) << what;
        if (row.expected != nullptr) {
            EXPECT_EQ(last, row.expected) << what;
        }
    }
    std::remove(lbmFile.c_str());
    std::remove(bmpFile.c_str());
}

#endif

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The files named to --family, --gedcom and --successive are read only when
// they are regular files of a family's size: a folder, a device behind a
// chain of links, a file above the limit, standard input without end or
// closed are refused before they are read, with exit code 74 as for any
// input that cannot be read.
#include "ProgramRun.h"
#include "SystemEnglish.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace harzel::cli::test {
namespace {

namespace fs = std::filesystem;

class InputFileTest : public testing::Test {
protected:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "harzel-input-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
        // a -> b -> /dev/zero: the whole chain is followed to the device.
        fs::create_symlink("/dev/zero", folder_ / "b");
        fs::create_symlink(folder_ / "b", folder_ / "a");
        // Holes only: above every limit, and nothing on the disk.
        std::ofstream(folder_ / "large").close();
        fs::resize_file(folder_ / "large", (std::uintmax_t{64} << 20) + 1);
        std::ofstream(folder_ / "ninemib").close();
        fs::resize_file(folder_ / "ninemib", std::uintmax_t{9} << 20);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string path(const char* name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

struct Command {
    const char* option;
    const char* limit; // as the refusal names it
};

constexpr Command commands[] = {
    {"--family", "8 MiB"}, {"--gedcom", "64 MiB"}, {"--successive", "8 MiB"}};

TEST_F(InputFileTest, WhatIsNoFamilysFileIsNotRead) {
    struct Row {
        const char* name;
        std::string file;
        std::string reason;
    };
    const Row rows[] = {
        {"folder", folder_.string(), "Bu bir dizin"},
        {"chainToADevice", path("a"), "normal bir dosya değil (bir aygıt, boru ya da soket)"},
        {"aboveEveryLimit", path("large"), "{limit}'tan büyük"},
        {"missing", path("missing"), "Böyle bir dosya ya da dizin yok"},
    };
    for (const Command& command : commands) {
        for (const Row& row : rows) {
            SCOPED_TRACE(std::string(command.option) + " " + row.name);
            std::string reason = row.reason;
            if (const auto at = reason.find("{limit}"); at != std::string::npos) {
                reason.replace(at, 7, command.limit);
            }
            const ProgramRun run = runCli({command.option, row.file, "--json"});
            EXPECT_EQ(run.err, "harzel-cli: '" + row.file + "' okunamadı: " + reason + "\n");
            EXPECT_EQ(harzel::test::systemEnglishIn(run.err), "");
            EXPECT_EQ(run.exitCode, 74);
            EXPECT_EQ(run.out, "");
        }
    }
}

TEST_F(InputFileTest, StandardInputWithoutEndOrClosedIsNotRead) {
    for (const Command& command : commands) {
        SCOPED_TRACE(command.option);
        const ProgramRun endless = runCli({command.option, "-"}, "", {"/dev/zero"});
        EXPECT_EQ(endless.err, std::string("harzel-cli: standart girdi okunamadı: ") +
                                   command.limit + "'tan büyük\n");
        EXPECT_EQ(endless.exitCode, 74);
        const ProgramRun closed = runCli({command.option, "-"}, "", {{}, Output::collected, true});
        EXPECT_EQ(closed.err,
                  "harzel-cli: standart girdi okunamadı: Dosya tanıtıcısı geçersiz (kapalı)\n");
        EXPECT_EQ(closed.exitCode, 74);
    }
}

// The GEDCOM's limit is its own: a file of 9 MiB is read as GEDCOM (and
// refused as one), but not as a family.
TEST_F(InputFileTest, EachKindHasItsLimit) {
    const ProgramRun gedcom = runCli({"--gedcom", path("ninemib")});
    EXPECT_EQ(gedcom.exitCode, 2) << gedcom.err;
    const ProgramRun family = runCli({"--family", path("ninemib")});
    EXPECT_EQ(family.err, "harzel-cli: '" + path("ninemib") + "' okunamadı: 8 MiB'tan büyük\n");
    EXPECT_EQ(family.exitCode, 74);
}

} // namespace
} // namespace harzel::cli::test

// SPDX-License-Identifier: GPL-3.0-or-later
// The reader of the files a user gives: what it refuses, and the system's
// words for every failure, all in Turkish.
#include "harzel/InputFile.h"

#include "SystemEnglish.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

namespace harzel {
namespace {

namespace fs = std::filesystem;

// Every errno value reads in Turkish: a value the table lacks is named by
// its number, never by the C library's English.
TEST(SystemErrorText, NoValueReadsInTheSystemsEnglish) {
    for (int error = 1; error < 134; ++error) {
        SCOPED_TRACE(error);
        const std::string text = systemErrorText(error);
        EXPECT_EQ(test::systemEnglishIn(text), "") << text;
        EXPECT_FALSE(text.empty());
    }
    EXPECT_EQ(systemErrorText(EISDIR), "Bu bir dizin");
    EXPECT_EQ(systemErrorText(EROFS), "Salt okunur dosya sistemi");
    EXPECT_EQ(systemErrorText(EPERM), "İşleme izin verilmedi");
    EXPECT_EQ(systemErrorText(EHWPOISON), "sistem hatası " + std::to_string(EHWPOISON));
}

TEST(InputFile, ReadsARegularFileToItsLimitAndNothingElse) {
    std::string name = (fs::temp_directory_path() / "harzel-read-XXXXXX").string();
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    const fs::path folder = name;
    std::ofstream(folder / "tree.json") << "{\"children\": []}";
    std::ofstream(folder / "ten") << "0123456789";
    fs::create_symlink(folder / "tree.json", folder / "link");
    fs::create_symlink("/dev/null", folder / "device");
    struct Row {
        const char* name;
        fs::path path;
        std::size_t limit;
        std::string text;
        std::string fault;
    };
    const Row rows[] = {
        {"regular", folder / "tree.json", 100, "{\"children\": []}", ""},
        {"through a link", folder / "link", 100, "{\"children\": []}", ""},
        {"at its limit", folder / "ten", 10, "0123456789", ""},
        {"a byte above", folder / "ten", 9, "", "9 bayttan büyük"},
        {"a folder", folder, 100, "", "Bu bir dizin"},
        {"a device", folder / "device", 100, "",
         "normal bir dosya değil (bir aygıt, boru ya da soket)"},
        {"missing", folder / "none", 100, "", "Böyle bir dosya ya da dizin yok"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const InputFileText read = readInputFile(row.path.string(), row.limit);
        EXPECT_EQ(read.text, row.text);
        EXPECT_EQ(read.fault, row.fault);
        EXPECT_EQ(test::systemEnglishIn(read.fault), "");
    }
    fs::remove_all(folder);
}

TEST(InputFile, ReadsAStreamToItsLimit) {
    std::istringstream ten("0123456789");
    EXPECT_EQ(readInputStream(ten, 10).text, "0123456789");
    std::istringstream eleven("0123456789a");
    const InputFileText read = readInputStream(eleven, 10);
    EXPECT_EQ(read.text, "");
    EXPECT_EQ(read.fault, "10 bayttan büyük");
}

} // namespace
} // namespace harzel

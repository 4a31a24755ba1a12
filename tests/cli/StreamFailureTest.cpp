// SPDX-License-Identifier: GPL-3.0-or-later
// Output that cannot be written and input that cannot be read end the run
// with one line on standard error and exit code 74, never as a success.
#include "ProgramRun.h"
#include "SystemEnglish.h"

#include <csignal>
#include <gtest/gtest.h>

namespace harzel::cli::test {
namespace {

struct Row {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    const char* inputPath; // read in place of the input when not empty
    Output output;
    std::string err;
    int exitCode;
    int signal;
};

const std::string twoCases = "{\"heirs\": {\"sons\": 1}}\n{\"heirs\": {\"daughters\": 1}}\n";
const std::string fullDisk = "harzel-cli: sonuçlar yazılamadı: Aygıtta yer kalmadı\n";

const Row rows[] = {
    {"oneCaseToAFullDisk", {"--sons", "1"}, "", "", Output::fullDisk, fullDisk, 74, 0},
    {"batchToAFullDisk", {"--batch"}, twoCases, "", Output::fullDisk, fullDisk, 74, 0},
    {"helpToAFullDisk", {"--help"}, "", "", Output::fullDisk, fullDisk, 74, 0},
    {"refusalAsJsonToAFullDisk",
     {"--json", "--sons", "x"},
     "",
     "",
     Output::fullDisk,
     "Oğlu kutusundaki 'x' bir tam sayı değil.\n" + fullDisk,
     74,
     0},
    {"oneCaseWithoutAnOutput",
     {"--sons", "1"},
     "",
     "",
     Output::closed,
     "harzel-cli: sonuçlar yazılamadı: Dosya tanıtıcısı geçersiz (kapalı)\n",
     74,
     0},
    {"batchIntoABrokenPipeEndsByTheSignal",
     {"--batch"},
     twoCases,
     "",
     Output::brokenPipe,
     "",
     -1,
     SIGPIPE},
    {"batchIntoABrokenPipeWithTheSignalIgnored",
     {"--batch"},
     twoCases,
     "",
     Output::brokenPipeIgnoringSigpipe,
     "harzel-cli: sonuçlar yazılamadı: Okuyan kalmadı (kırık boru)\n",
     74,
     0},
    {"batchFromAFolder",
     {"--batch"},
     "",
     "/",
     Output::collected,
     "harzel-cli: standart girdi okunamadı: Bu bir dizin\n",
     74,
     0},
};

// Names the row in the test's name instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out) {
    *out << row.name;
}

class StreamFailureTest : public testing::TestWithParam<Row> {};

TEST_P(StreamFailureTest, endsWithOneLineAnd74) {
    const Row& row = GetParam();
    const ProgramRun run = runCli(row.arguments, row.input, {row.inputPath, row.output});
    EXPECT_EQ(run.err, row.err);
    EXPECT_EQ(harzel::test::systemEnglishIn(run.err), ""); // every line in one language
    EXPECT_EQ(run.exitCode, row.exitCode);
    EXPECT_EQ(run.signal, row.signal);
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Rows, StreamFailureTest, testing::ValuesIn(rows),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

} // namespace
} // namespace harzel::cli::test

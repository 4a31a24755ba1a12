#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {
namespace {

// "sonsSons" gives "--sons-sons".
std::string optionName(std::string_view countName) {
    std::string name = "--";
    for (const char c : countName) {
        if (c >= 'A' && c <= 'Z') {
            name += '-';
            name += static_cast<char>(c - 'A' + 'a');
        } else {
            name += c;
        }
    }
    return name;
}

std::string distantClassList() {
    std::string list = "Distant residuary classes for --asabe:\n";
    for (int i = 1; i <= asabeClasses; ++i) {
        list += (i < 10 ? "   " : "  ") + std::to_string(i) + "  ";
        list += asabeNames[static_cast<std::size_t>(i)];
        list += '\n';
    }
    list += "\nExit codes: 0 done (also for the distant kindred), 2 an entry or the estate\n"
            "is refused (the message goes to standard error), 64 a wrong command line.";
    return list;
}

} // namespace

std::optional<int> parseCommandLine(int argc, const char* const* argv, CommandLine& commandLine) {
    CLI::App app{"Harzel Hesâbı: divides an estate by the Hanafi law of inheritance.\n"
                 "Each heir option takes the count as it would be typed into the entry "
                 "window; an option not given counts as 0.",
                 "harzel-cli"};
    app.get_formatter()->column_width(36);
    app.set_version_flag("--version", "harzel-cli " HARZEL_VERSION);

    std::vector<CLI::Option*> caseOptions;
    CaseInput& input = commandLine.input;
    for (std::size_t i = 0; i < heirClasses.size(); ++i) {
        caseOptions.push_back(app.add_option(optionName(heirClasses[i].countName), input.entries[i],
                                             std::string(heirClasses[i].turkishName))
                                  ->option_text("TEXT")
                                  ->group("Heirs"));
    }
    int asabe = 0;
    caseOptions.push_back(
        app.add_option("--asabe", asabe,
                       "When no residuary heir is found: the distant residuary class 1..20 "
                       "(list below)")
            ->check(CLI::Range(1, asabeClasses))
            ->group("Residuary selection"));
    caseOptions.push_back(app.add_option("--asabe-count", input.asabeCount,
                                         "How many persons of that class (default 0: none)")
                              ->option_text("TEXT")
                              ->group("Residuary selection"));
    std::string estate;
    caseOptions.push_back(
        app.add_option("--estate", estate,
                       "The estate to divide, like 1250000 or 1250000.50: adds each "
                       "person's amount, cut to the kuruş, and the kuruş left over")
            ->option_text("AMOUNT"));
    app.add_flag("--json", commandLine.json, "Print the result as one JSON object");
    CLI::Option* batch =
        app.add_flag("--batch", commandLine.batch,
                     "Read cases as JSON Lines from standard input, one JSON result per line");
    for (CLI::Option* option : caseOptions) {
        batch->excludes(option);
    }
    app.footer(distantClassList());

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : usageExitCode;
    }
    if (app.count("--asabe") > 0) {
        input.asabe = asabe;
    }
    if (app.count("--estate") > 0) {
        input.estate = estate;
    }
    return std::nullopt;
}

} // namespace harzel::cli

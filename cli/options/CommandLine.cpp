// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "DeductionOptions.h"
#include "FamilyOptions.h"
#include "GedcomOptions.h"
#include "KinOptions.h"
#include "ResiduaryCount.h"
#include "SchoolOptions.h"
#include "SuccessiveOptions.h"
#include "UncertainOptions.h"
#include "harzel/EchoedValue.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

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
    list += "\nExit codes: 0 done (also for the distant kindred), 2 an entry, a relative or\n"
            "an amount is refused (the message goes to standard error), 64 a wrong command line,\n"
            "74 the input cannot be read or the output cannot be written.";
    return list;
}

// An argument that a message of the options library may quote, with the way
// the engine shows it; only those that would not be shown as written.
struct QuotedArgument {
    std::string text;
    std::string shown;
};

// The arguments, each followed by its value after "=".
std::vector<QuotedArgument> quotableArguments(int argc, const char* const* argv) {
    std::vector<QuotedArgument> arguments;
    const auto add = [&](std::string_view text) {
        std::string shown = echoedValue(text);
        if (!text.empty() && shown != text) {
            arguments.push_back({std::string(text), std::move(shown)});
        }
    };
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        add(argument);
        if (const std::size_t equals = argument.find('='); equals != std::string_view::npos) {
            add(argument.substr(equals + 1));
        }
    }
    return arguments;
}

// Every occurrence of argument in text replaced by the way it is shown.
void replaceEvery(std::string& text, const QuotedArgument& argument) {
    for (std::size_t at = text.find(argument.text); at != std::string::npos;
         at = text.find(argument.text, at + argument.shown.size())) {
        text.replace(at, argument.text.size(), argument.shown);
    }
}

// The options that count a household: the heirs, the residuary answer and
// the distant kindred.
bool describesHousehold(const CLI::Option& option) {
    const std::string& group = option.get_group();
    return group == optionSection::heirs || group == optionSection::residuary ||
           group == optionSection::kin || group == optionSection::uncertain ||
           group == optionSection::school;
}

// A family tree and the file of successive deaths each describe the whole
// case: no option that counts a household, nor the other whole case, goes
// beside them; beside the family tree (the first) its school may.
void refuseBesideWholeCase(std::span<const CLI::Option* const> wholeCases,
                           const std::vector<CLI::Option*>& caseOptions) {
    for (const CLI::Option* whole : wholeCases) {
        if (whole->count() == 0) {
            continue;
        }
        for (const CLI::Option* option : caseOptions) {
            const bool otherWhole =
                option != whole &&
                std::find(wholeCases.begin(), wholeCases.end(), option) != wholeCases.end();
            // A family's Hanafi side may be divided by another school.
            const bool schoolOfFamily =
                whole == wholeCases.front() && option->get_group() == optionSection::school;
            if (option->count() > 0 && !schoolOfFamily &&
                (describesHousehold(*option) || otherWhole)) {
                throw CLI::ExcludesError(option->get_name(), whole->get_name());
            }
        }
    }
}

// The options library's message with every argument it quotes shown as the
// engine shows a typed value. The library quotes arguments as words of their
// own, so the message is read once, word by word, whatever the number of
// arguments it lists; only an argument that is no word of the message (one
// with a space inside, or quoted within a word) is then looked for within it.
std::string withEchoedArguments(const std::string& message,
                                const std::vector<QuotedArgument>& arguments) {
    std::unordered_map<std::string_view, std::size_t> byText;
    std::vector<bool> found(arguments.size());
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // An argument given again is shown wherever the first one is.
        found[i] = !byText.emplace(arguments[i].text, i).second;
    }
    std::string shown;
    shown.reserve(message.size());
    for (std::size_t start = 0;;) {
        const std::size_t end = std::min(message.find_first_of(" \n", start), message.size());
        const std::string_view word(message.data() + start, end - start);
        if (const auto known = byText.find(word); known != byText.end()) {
            shown += arguments[known->second].shown;
            found[known->second] = true;
        } else {
            shown += word;
        }
        if (end == message.size()) {
            break;
        }
        shown += message[end];
        start = end + 1;
    }
    std::vector<const QuotedArgument*> inside;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (!found[i]) {
            inside.push_back(&arguments[i]);
        }
    }
    // Longer first, so that an argument inside another is not shown twice over.
    std::sort(inside.begin(), inside.end(), [](const QuotedArgument* a, const QuotedArgument* b) {
        return a->text.size() > b->text.size();
    });
    for (const QuotedArgument* argument : inside) {
        replaceEvery(shown, *argument);
    }
    return shown;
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
                                  ->group(optionSection::heirs));
    }
    int asabe = 0;
    caseOptions.push_back(
        app.add_option("--asabe", asabe,
                       "If no residuary heir is found: the distant class (list below)")
            ->check(CLI::Range(1, asabeClasses))
            ->option_text("1..20")
            ->group(optionSection::residuary));
    caseOptions.push_back(app.add_option("--asabe-count", input.asabeCount,
                                         "How many persons of that class (default 0: none)")
                              ->option_text("TEXT")
                              ->group(optionSection::residuary));
    std::string estate;
    CLI::Option* estateOption =
        app.add_option("--estate", estate,
                       "Estate to divide, like 1250000 or 1250000.50: adds amounts")
            ->option_text("AMOUNT");
    caseOptions.push_back(estateOption);
    // The heir counts, the residuary answer and the distant kindred describe
    // a case that a family tree describes itself.
    DeductionOptions deductionOptions(estateOption);
    KinOptions kinOptions;
    FamilyOptions familyOptions;
    SuccessiveOptions successiveOptions;
    GedcomOptions gedcomOptions;
    UncertainOptions uncertainOptions;
    SchoolOptions schoolOptions;
    const std::array<OptionGroup*, 7> optionGroups = {
        &deductionOptions,  &kinOptions,    &uncertainOptions, &familyOptions,
        &successiveOptions, &gedcomOptions, &schoolOptions};
    for (OptionGroup* group : optionGroups) {
        group->add(app, caseOptions);
    }
    const std::array<const CLI::Option*, 3> wholeCases = {familyOptions.familyOption(),
                                                          successiveOptions.successiveOption(),
                                                          gedcomOptions.gedcomOption()};
    CLI::Option* json =
        app.add_flag("--json", commandLine.json,
                     "Print the result as one JSON object, its explanation included");
    app.add_flag("--explain", commandLine.explain,
                 "After the report, say why each heir takes what it takes; with --batch, "
                 "add the explanation to every result");
    CLI::Option* batch =
        app.add_flag("--batch", commandLine.batch,
                     "Read cases as JSON Lines from standard input, one JSON result per line");
    app.footer(distantClassList());
    app.failure_message([arguments = quotableArguments(argc, argv)](const CLI::App* failed,
                                                                    const CLI::Error& error) {
        return withEchoedArguments(CLI::FailureMessage::simple(failed, error), arguments);
    });
    caseOptions.push_back(json);

    try {
        if (argc < 2) {
            throw CLI::ParseError("No case given: name its heirs with their options, or read "
                                  "cases with --batch",
                                  CLI::ExitCodes::RequiredError);
        }
        app.parse(argc, argv);
        // A batch takes its cases from its input only and writes JSON Lines.
        // (Checked here rather than declared, which would print every heir
        // option in the help.)
        for (const CLI::Option* option : caseOptions) {
            if (commandLine.batch && option->count() > 0) {
                throw CLI::ExcludesError(option->get_name(), batch->get_name());
            }
        }
        refuseBesideWholeCase(wholeCases, caseOptions);
        gedcomOptions.refuseBeside(caseOptions);
        // A GEDCOM gives the persons or a tree, which no sentence explains:
        // the explanation is asked of --family, which divides the tree.
        if (commandLine.explain && gedcomOptions.gedcomOption()->count() > 0) {
            throw CLI::ExcludesError("--explain", "--gedcom");
        }
        if (app.count("--asabe-count") > 0 && app.count("--asabe") == 0 &&
            countsPersons(input.asabeCount)) {
            throw CLI::ValidationError("--asabe-count",
                                       "'" + echoedValue(input.asabeCount) +
                                           "' needs --asabe, the distant class of those persons");
        }
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : usageExitCode;
    }
    if (app.count("--asabe") > 0) {
        input.asabe = asabe;
    }
    if (app.count("--estate") > 0) {
        input.estate = estate;
    }
    for (const OptionGroup* group : optionGroups) {
        group->applyTo(commandLine);
    }
    // A family is compared person by person with the Civil Code under one
    // school; the four side by side are for one household.
    if (commandLine.family.file && (input.allSchools || input.school != SchoolChoice{})) {
        const char* why = input.allSchools
                              ? "a family is divided by one school: all four side by side are "
                                "for a household of --son, --daughter, ..."
                              : (commandLine.family.law == FamilyLaw::medeni
                                     ? "divides a family's Hanafi side: give --law hanafi or both"
                                     : nullptr);
        if (why != nullptr) {
            const CLI::ValidationError error("--school", why);
            return app.exit(error) == 0 ? 0 : usageExitCode;
        }
    }
    // The rules for the unborn, the missing and the hermaphrodite are the
    // Hanafi school's; another school's would differ in what is kept back.
    if (input.uncertain && (input.allSchools || input.school != SchoolChoice{})) {
        const CLI::ValidationError error(
            "--school", "an heir not yet known is divided by the Hanafi school only");
        return app.exit(error) == 0 ? 0 : usageExitCode;
    }
    return std::nullopt;
}

} // namespace harzel::cli

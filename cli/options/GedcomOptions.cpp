// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {

void GedcomOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    gedcom_ = app.add_option("--gedcom", request_.file,
                             "Read the GEDCOM 5.5.1 file FILE ('-' reads standard input), as "
                             "genealogy programs export it, and list its persons, the dead "
                             "first, to pick the deceased from")
                  ->option_text("FILE")
                  ->group(optionSection::gedcom);
    deceased_ = app.add_option_function<std::string>(
                       "--deceased", [this](const std::string& xref) { request_.deceased = xref; },
                       "Print the persons and unions of the GEDCOM file around the person "
                       "XREF (like @I1@) as the JSON --family reads, a later death in the file "
                       "divided too; why each relative takes nothing goes to standard error")
                    ->option_text("XREF")
                    ->check(
                        [](const std::string& xref) {
                            // In the options' language, as every usage mistake.
                            return xref.empty() ? std::string("the deceased's xref in the GEDCOM "
                                                              "file (like @I1@) is missing")
                                                : std::string();
                        },
                        "XREF")
                    ->needs(gedcom_)
                    ->group(optionSection::gedcom);
    app.add_flag("--gedcom-turkish", request_.turkish,
                 "Read the GEDCOM file's ANSI text as Windows-1254 and its IBMPC text as code "
                 "page 857, the Turkish ones, even where its header does not say 1 LANG Turkish")
        ->needs(gedcom_)
        ->group(optionSection::gedcom);
    caseOptions.push_back(gedcom_);
}

void GedcomOptions::refuseBeside(const std::vector<CLI::Option*>& caseOptions) const {
    if (gedcom_->count() == 0) {
        return;
    }
    for (const CLI::Option* option : caseOptions) {
        if (option != gedcom_ && option->count() > 0 && option->get_name() != "--json") {
            throw CLI::ExcludesError(option->get_name(), gedcom_->get_name());
        }
    }
}

void GedcomOptions::applyTo(CommandLine& commandLine) const {
    if (gedcom_->count() > 0) {
        commandLine.gedcom = request_;
    }
}

} // namespace harzel::cli

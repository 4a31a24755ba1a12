// SPDX-License-Identifier: GPL-3.0-or-later
#include "KinOptions.h"

#include "CommandLine.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {
namespace {

std::string linkList() {
    std::string list;
    for (const KinLinkInfo& info : kinLinks) {
        list += list.empty() ? "" : ", ";
        list += info.key;
    }
    return list;
}

} // namespace

void KinOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    const CLI::Validator pathAndCount(
        [](const std::string& text) {
            return kinEntryFromOption(text) ? std::string()
                                            : "--kin takes PATH=COUNT, like daughter.son=1";
        },
        "PATH=COUNT");
    caseOptions.push_back(
        app.add_option("--kin", relatives_,
                       "A distant relative, when the case goes to the distant kindred: the links "
                       "from the deceased joined by '.' (" +
                           linkList() +
                           "), then '=' and how many persons; repeat for each relative")
            ->check(pathAndCount)
            ->option_text("PATH=COUNT")
            ->group(optionSection::kin));
    caseOptions.push_back(app.add_option("--method", method_,
                                         "How the distant kindred share: muhammad (Imam "
                                         "Muhammad's method, the fatwa; default) or abu-yusuf")
                              ->check(CLI::IsMember({"muhammad", "abu-yusuf"}))
                              ->option_text("muhammad|abu-yusuf")
                              ->group(optionSection::kin));
}

void KinOptions::applyTo(CommandLine& commandLine) const {
    KinInput& kin = commandLine.input.kin;
    kin.entries.clear();
    for (const std::string& relative : relatives_) {
        kin.entries.push_back(*kinEntryFromOption(relative));
    }
    kin.method = method_ == "abu-yusuf" ? KinMethod::abuYusuf : KinMethod::muhammad;
}

} // namespace harzel::cli

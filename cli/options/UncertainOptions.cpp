// SPDX-License-Identifier: GPL-3.0-or-later
#include "UncertainOptions.h"

#include "CommandLine.h"
#include "harzel/HeldDivision.h"

#include <CLI/CLI.hpp>

namespace harzel::cli {
namespace {

constexpr const char* unbornPlaces =
    "child|sonsChild|sonsSonsChild|fullSibling|paternalSibling|maternalSibling";
constexpr const char* hermaphroditePlaces =
    "child|sonsChild|sonsSonsChild|fullSibling|paternalSibling|fullBrothersChild|"
    "paternalBrothersChild";

CLI::Validator placeCheck(bool uterineAllowed) {
    return CLI::Validator(
        [uterineAllowed](const std::string& text) {
            const std::optional<UncertainPlace> place = uncertainPlaceOf(text);
            // A brother's child is entered only as a hermaphrodite.
            const bool nephew = place && (*place == UncertainPlace::fullBrothersChild ||
                                          *place == UncertainPlace::paternalBrothersChild);
            if (!place || (!uterineAllowed && *place == UncertainPlace::maternalSibling) ||
                (uterineAllowed && nephew)) {
                return std::string("not a place of such an heir: ") +
                       (uterineAllowed ? unbornPlaces : hermaphroditePlaces);
            }
            return std::string();
        },
        "PLACE");
}

} // namespace

void UncertainOptions::add(CLI::App& app, std::vector<CLI::Option*>& caseOptions) {
    unborn_ = app.add_option("--unborn", unbornPlace_,
                             "A child in the womb: the deceased's own (child, the default) or "
                             "of a son's widow (sonsChild, sonsSonsChild), or a sibling "
                             "(fullSibling, paternalSibling, maternalSibling); what each heir "
                             "is paid now and what is kept back until the birth")
                  ->expected(0, 1)
                  ->check(placeCheck(true))
                  ->option_text("[PLACE]")
                  ->group(optionSection::uncertain);
    missing_ = app.add_option("--missing", missingClass_,
                              "One of the persons counted in this heir class (its option's "
                              "name, like sons) is missing (mefkûd): each heir is paid the "
                              "lesser of the divisions with him alive and dead")
                   ->check(CLI::Validator(
                       [](const std::string& text) {
                           return heirClassIndex(text) >= 0
                                      ? std::string()
                                      : std::string("not an heir class, like sons");
                       },
                       "CLASS"))
                   ->option_text("CLASS")
                   ->group(optionSection::uncertain);
    hermaphrodite_ =
        app.add_option("--hermaphrodite", hermaphroditePlace_,
                       "A hermaphrodite (hünsâ) whose sex cannot be told, not counted among "
                       "the heirs: a child (child, sonsChild, sonsSonsChild), a sibling "
                       "(fullSibling, paternalSibling) or a brother's child (fullBrothersChild, "
                       "paternalBrothersChild: as a female one of the distant kindred); he "
                       "takes the lesser of his two shares")
            ->check(placeCheck(false))
            ->option_text("PLACE")
            ->group(optionSection::uncertain);
    CLI::Option* view =
        app.add_option("--hermaphrodite-view", view_,
                       "abu-hanifa: the worse of his two states (the fatwa; default); "
                       "companions: half of each state's share, as Abû Yûsuf and Muhammad")
            ->check(CLI::IsMember({"abu-hanifa", "companions"}))
            ->option_text("abu-hanifa|companions")
            ->needs(hermaphrodite_)
            ->group(optionSection::uncertain);
    unborn_->excludes(missing_)->excludes(hermaphrodite_);
    missing_->excludes(hermaphrodite_);
    for (CLI::Option* option : {unborn_, missing_, hermaphrodite_, view}) {
        caseOptions.push_back(option);
    }
}

void UncertainOptions::applyTo(CommandLine& commandLine) const {
    std::optional<UncertainHeir>& heir = commandLine.input.uncertain;
    heir.reset();
    if (unborn_->count() > 0) {
        heir = UncertainHeir{UncertainKind::unborn, unbornPlace_.empty()
                                                        ? UncertainPlace::child
                                                        : *uncertainPlaceOf(unbornPlace_)};
    } else if (missing_->count() > 0) {
        heir = UncertainHeir{UncertainKind::missing, UncertainPlace::child,
                             heirClassIndex(missingClass_)};
    } else if (hermaphrodite_->count() > 0) {
        heir = UncertainHeir{
            UncertainKind::hermaphrodite, *uncertainPlaceOf(hermaphroditePlace_), -1,
            view_ == "companions" ? HermaphroditeView::companions : HermaphroditeView::abuHanifa};
    }
}

} // namespace harzel::cli

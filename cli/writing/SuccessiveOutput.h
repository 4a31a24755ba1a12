// SPDX-License-Identifier: GPL-3.0-or-later
// The combined table of successive deaths as text, and as one JSON object:
//
//   {"outcome":"successive",
//    "steps":[{"problem":2,"deceased":"1.husband.1","portion":4,"base":4,"gcd":4,
//              "relation":"istikamet","relationCode":"istiqama","multiplierBefore":1,
//              "multiplierOwn":1,"combinedBase":16,"explanation":"<sentence>"},...],
//    "base":J,"reducedBase":J/r,"result":"Sonuç: payda ...",
//    "persons":[{"id":"2.wives.1","label":"M2 karısı 1/1","problem":2,"line":"wives",
//                "amount":A,"reducedAmount":A/r,"share":"a/b"[,"estateAmount":"L"]},...]
//    [,"remainder":"R"[,"estate":{...}]]}
//
// "persons" lists every living person with a part, under the id of his first
// entry; "estateAmount" and "remainder" come with an estate, "estate"
// (EstateOutput.h) with its deductions. A refusal is
//   {"outcome":"error","code":"twice","problem":3,"entry":"deceased","message":"<message.>"}
// with "problem" and "entry" null when the whole input is at fault.
#pragma once

#include "SuccessiveResult.h"

#include <string>

namespace harzel::cli {

void appendSuccessiveText(std::string& out, const SuccessiveResult& result, bool explain);

void appendSuccessiveJson(std::string& out, const SuccessiveResult& result);

void appendSuccessionRefusalJson(std::string& out, const SuccessionRefusal& refusal);

} // namespace harzel::cli

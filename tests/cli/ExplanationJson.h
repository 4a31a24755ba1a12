// SPDX-License-Identifier: GPL-3.0-or-later
// The "explanation" and "notes" members that end each settled JSON result,
// for the households that the command-line and batch tests divide.
#pragma once

#include <string>

namespace harzel::cli::test {

// Supplies the tail of an expected JSON result as ready text, to be joined to the members a test
// has written before it. Each complete piece therefore starts with a comma and ends after the
// "notes" array, leaving the object's closing brace to the test. This function is a part only: its
// array stays open so that another heir or the end of the array can follow.
inline std::string sonsExplanation(int count) {
    // The count goes in as a bare JSON number and nothing else changes with it. The j delimiter is
    // needed because the text has a parenthesis directly before a quote.
    return R"j(,"explanation":[{"class":"sons","caption":"Oğlu","count":)j" +
           std::to_string(count) +
           R"j(,"status":"residuary-by-himself","fraction":null,"reason":"descendantResiduary",)j"
           R"j("by":[],"text":"Oğlu: asabe bi-nefsihî olarak ashâb-ı ferâizden kalanı alır. )j"
           R"j((Nisâ 4/11)","source":"Nisâ 4/11"})j";
}

// Sons beside one wife, who takes an eighth.
inline std::string sonsAndWifeExplanation(int sons) {
    // Adds the wife after the sons, then closes the array that sonsExplanation left open.
    return sonsExplanation(sons) +
           R"j(,{"class":"wives","caption":"Zevce (Hanımı)","count":1,"status":"sharer",)j"
           R"j("fraction":"1/8","reason":"wivesEighth","by":["sons"],)j"
           R"j("text":"Zevce (Hanımı): oğlu bulunduğu için dörtte bir yerine sekizde bir (1/8) )j"
           R"j(alır. (Nisâ 4/12)","source":"Nisâ 4/12"}],"notes":[])j";
}

// Complete in itself, closing both arrays. The count of 2 stands in the heir's entry and again in
// the note's text, so both must change together.
inline const std::string husbandAndTwoUnclesExplanation =
    R"j(,"explanation":[{"class":"husband","caption":"Zevc (Kocası)","count":1,"status":"sharer",)j"
    R"j("fraction":"1/2","reason":"husbandHalf","by":[],)j"
    R"j("text":"Zevc (Kocası): çocuğu bulunmadığı için yarım (1/2) alır. (Nisâ 4/12)",)j"
    R"j("source":"Nisâ 4/12"},{"class":"asabe","caption":"Amca","count":2,)j"
    R"j("status":"residuary-by-himself","fraction":null,"reason":"distantKinResiduary","by":[],)j"
    R"j("text":"Amca: daha yakın bir asabe bulunmadığı için asabe olarak kalanı alır. )j"
    R"j((\"Ferâizi ehline verin; geriye kalan, ölüye en yakın erkeğindir\" hadisi, Buhârî ve )j"
    R"j(Müslim)","source":"\"Ferâizi ehline verin; geriye kalan, ölüye en yakın erkeğindir\" )j"
    R"j(hadisi, Buhârî ve Müslim"}],"notes":[{"note":"distantResiduary",)j"
    R"j("text":"Asabe penceresinde seçilen uzak asabe: Amca (2 kişi)."}])j";

// Begins with the bracket that closes an open "explanation" array, and must be defined before the
// two strings that copy it.
inline const std::string raddToDaughtersNote =
    R"j(],"notes":[{"note":"radd","text":"Redd: asabe bulunmadığı için ashâb-ı ferâizden artan, )j"
    R"j(hisseleri oranında şu vârislere geri verildi: kızı. Zevc ve zevce redde katılmaz."}])j";

// The fraction is the half due before the return; the note appended last tells that the rest comes
// back to her.
inline const std::string oneDaughterExplanation =
    R"j(,"explanation":[{"class":"daughters","caption":"Kızı","count":1,"status":"sharer",)j"
    R"j("fraction":"1/2","reason":"descendantHalf","by":[],"text":"Kızı: tek olduğu ve kendisini )j"
    R"j(asabe yapan bir erkek bulunmadığı için yarım (1/2) alır. (Nisâ 4/11)",)j"
    R"j("source":"Nisâ 4/11"})j" +
    raddToDaughtersNote;

// Here 2/3 is what both daughters share, not what each one takes.
inline const std::string twoDaughtersExplanation =
    R"j(,"explanation":[{"class":"daughters","caption":"Kızı","count":2,"status":"sharer",)j"
    R"j("fraction":"2/3","reason":"descendantsTwoThirds","by":[],"text":"Kızı: birden çok )j"
    R"j(oldukları ve kendilerini asabe yapan bir erkek bulunmadığı için üçte ikiyi (2/3) )j"
    R"j(paylaşırlar. (Nisâ 4/11)","source":"Nisâ 4/11"})j" +
    raddToDaughtersNote;

// A son and a daughter, who share the whole as residuary heirs.
inline const std::string sonAndDaughterExplanation =
    sonsExplanation(1) +
    R"j(,{"class":"daughters","caption":"Kızı","count":1,"status":"residuary-with-another",)j"
    R"j("fraction":null,"reason":"daughtersWithSons","by":["sons"],"text":"Kızı: oğlu ile )j"
    R"j(birlikte asabe olur; erkeğe iki kadın payı verilerek kalanı paylaşırlar. (Nisâ 4/11)",)j"
    R"j("source":"Nisâ 4/11"}],"notes":[])j";

} // namespace harzel::cli::test

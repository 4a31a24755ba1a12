// SPDX-License-Identifier: GPL-3.0-or-later
// Why successive deaths are refused: a stable code for programs, the problem
// and the entry at fault, and the Turkish message the user is shown. As with
// every user error the message has no closing period; the front end adds it.
#pragma once

#include <string>
#include <string_view>

namespace harzel {

enum class SuccessionCode : unsigned char {
    noProblems,
    tooMany,
    badInput,
    badRef,
    twice,
    notHeir,
    deadHeir,
    doubleRole,
    sex,
    household,
    noHeirs,
    overflow,
};

// "no_problems", "too_many", "bad_input", ... "overflow".
std::string_view successionCodeName(SuccessionCode code);

struct SuccessionRefusal {
    SuccessionCode code = SuccessionCode::badInput;
    int problem = 0;   // 1-based; 0 when the whole input is at fault
    std::string entry; // "deceased", "heirs.sons", "same.mother.1"; empty: the problem
    std::string message;
};

// Builds the refusal, its message naming the problem and the entry before the
// text of the fault: "3. mesele, \"deceased\": M1 oğlu 1/2 daha önce öldü
// olarak girildi".
SuccessionRefusal refuseSuccession(SuccessionCode code, int problem, std::string entry,
                                   std::string_view text);

// The texts of the faults, one source for every front end.
namespace successionText {
inline constexpr std::string_view noProblems = "İlk ölünün mirasçılarını girin";
inline constexpr std::string_view tooMany = "En çok 10 ölüm girilebilir";
inline constexpr std::string_view badInput = "Geçersiz giriş";
inline constexpr std::string_view badRef = "Böyle bir kişi yok";
inline constexpr std::string_view twice = "{} daha önce öldü olarak girildi";
inline constexpr std::string_view notHeir = "{} ilk terekeden pay almıyor; ölümü münâsahaya girmez";
inline constexpr std::string_view deadHeir = "{} bu ölümden önce öldü; mirasçı olamaz";
inline constexpr std::string_view doubleRole = "Aynı kişi bir meselede iki sınıfta olamaz";
inline constexpr std::string_view sex = "{} bu sınıfta olamaz";
inline constexpr std::string_view noHeirs =
    "{}. ölünün mirasçısı yok; bu sürümde münâsaha yapılamaz";
inline constexpr std::string_view overflow = "Sayılar çok büyüdü";
} // namespace successionText

// The text with its "{}" replaced by the value.
std::string fillText(std::string_view text, std::string_view value);

} // namespace harzel

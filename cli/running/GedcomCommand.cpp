// SPDX-License-Identifier: GPL-3.0-or-later
#include "GedcomCommand.h"

#include "InputText.h"
#include "JsonOutput.h"
#include "JsonText.h"
#include "harzel/DeceasedCandidates.h"
#include "harzel/FamilyAround.h"
#include "harzel/FamilyComparison.h"
#include "harzel/GedcomPeople.h"
#include "harzel/GedcomReader.h"
#include "harzel/InputFile.h"

#include <initializer_list>
#include <iostream>
#include <utility>

namespace harzel::cli {
namespace {

using namespace harzel::genealogy;

constexpr int refusedExitCode = 2;

// The message on standard error, and with --json also as an error object.
int refuse(std::ostream& out, std::ostream& err, const GedcomFault& fault, bool json) {
    const std::string message = fault.message + ".";
    if (json) {
        std::string object;
        appendJsonError(object, message);
        out << object << '\n';
    }
    std::string shown;
    appendUserText(shown, message); // it may quote the file's own bytes
    err << shown << '\n';
    return refusedExitCode;
}

// A text of the file as written, for a reader, not a JSON parser: the
// reader gives UTF-8 whatever the file's set, so only a control character,
// which would move the terminal's cursor, is replaced.
void appendPlain(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F') {
            out += "\xEF\xBF\xBD";
        } else {
            out += c;
        }
    }
}

// "@I1@ Ayşe Yılmaz", the xref alone when the file names nobody.
void appendWho(std::string& out, std::string_view xref, std::string_view name) {
    appendPlain(out, xref);
    if (!name.empty()) {
        out += ' ';
        appendPlain(out, name);
    }
}

// What the reader read against the standard, on standard error.
void appendWarnings(std::string& out, const Gedcom& gedcom) {
    if (gedcom.warnings.empty()) {
        return;
    }
    out += "GEDCOM dosyası okunurken:\n";
    for (const GedcomWarning& warning : gedcom.warnings) {
        out += "  ";
        appendPlain(out, warning.message);
        out += ".\n";
    }
}

void appendCandidateText(std::string& out, const DeceasedCandidate& candidate) {
    appendWho(out, candidate.xref, candidate.name);
    if (!candidate.birth.empty()) {
        out += "  doğum: ";
        appendPlain(out, candidate.birth);
    }
    if (candidate.dead) {
        out += "  ölüm: ";
        appendPlain(out, candidate.death.empty() ? "tarihsiz" : candidate.death);
    }
    out += '\n';
}

void appendCandidateJson(std::string& out, const DeceasedCandidate& candidate, bool first) {
    out += first ? "{" : ",{";
    for (const auto& [key, text] :
         {std::pair<std::string_view, std::string_view>{"xref", candidate.xref},
          {"name", candidate.name},
          {"birth", candidate.birth},
          {"death", candidate.death}}) {
        appendJsonCode(out, key);
        out += ":\"";
        appendUserText(out, text);
        out += "\",";
    }
    out += candidate.dead ? "\"dead\":true}" : "\"dead\":false}";
}

// The persons to pick the deceased from, written a few thousand at a time,
// so that a file of a million persons is listed without a second copy of
// them.
void writeCandidates(std::ostream& out, const Gedcom& gedcom, bool json) {
    std::string text = json ? "{\"candidates\":[" : "";
    bool first = true;
    for (const std::size_t at : deceasedOrder(gedcom)) {
        const DeceasedCandidate candidate = deceasedCandidate(gedcom.persons[at]);
        if (json) {
            appendCandidateJson(text, candidate, first);
        } else {
            appendCandidateText(text, candidate);
        }
        first = false;
        if (text.size() > 1 << 16) {
            out << text;
            text.clear();
        }
    }
    if (json) {
        text += "]}\n";
    }
    out << text;
}

// "@I1@ Ayşe Yılmaz" for a person of the document, found by his id.
void appendPerson(std::string& out, const Gedcom& gedcom, const std::string& id,
                  std::string_view name) {
    const std::string xref = "@" + id + "@";
    appendWho(out, gedcom.person(xref) != nullptr ? xref : id, name);
}

// Everybody of the family the division gives nothing, with why under each
// law; none when the family cannot be divided as it stands (the division
// of the persons says why).
struct Nothing {
    std::vector<family::ComparedPerson> persons;
    std::string refusal; // why the family is not divided, with its period
};

Nothing takingNothing(const GedcomPeople& people) {
    if (!people.tree) {
        return {{}, (people.treeRefusal ? people.treeRefusal->message : std::string()) + "."};
    }
    const family::Refusable<family::FamilyComparison> divided =
        family::divideByBothLaws(*people.tree, std::nullopt);
    if (!divided) {
        return {{}, divided.refusal().message + "."};
    }
    return {divided->takingNothing, {}};
}

// On standard error, for the user who pipes the persons on: who has no
// place in the tree around the deceased and why, what to check, and why
// each relative takes nothing.
void appendReport(std::string& out, const Gedcom& gedcom, const GedcomPeople& people,
                  const Nothing& nothing) {
    if (!people.unplaced.empty()) {
        out += "Ağaçta yeri olmayan, pay almayan kişiler:\n";
        for (const UnplacedPerson& person : people.unplaced) {
            out += "  ";
            appendWho(out, person.xref, person.name);
            out += ": " + person.why + ".\n";
        }
    }
    bool heading = false;
    for (const PersonNote& note : people.notes) {
        if (note.xref.empty()) {
            continue; // the reader's, said above
        }
        if (!heading) {
            out += "Denetlenecekler:\n";
            heading = true;
        }
        out += "  ";
        appendWho(out, note.xref, note.name);
        out += ": " + note.note + ".\n";
    }
    if (!nothing.persons.empty()) {
        out += "Pay almayanlar:\n";
        for (const family::ComparedPerson& person : nothing.persons) {
            out += "  ";
            appendPerson(out, gedcom, person.key, person.name);
            out += ": Hanefî: " + person.hanafiReason;
            if (!person.hanafiReason.empty() && person.hanafiReason.back() != '.') {
                out += '.';
            }
            out += " Medeni Kanun: " + person.statutoryBasis + ".\n";
        }
    }
    if (!nothing.refusal.empty()) {
        out += "Paylaştırılamıyor: " + nothing.refusal + "\n";
    }
}

// With --json: the persons as --family reads them, and the report.
std::string peopleJson(const Gedcom& gedcom, const GedcomPeople& people, const Nothing& nothing) {
    std::string json = "{\"document\":";
    std::string document = statute::peopleDocumentJson(people.document);
    while (!document.empty() && document.back() == '\n') {
        document.pop_back();
    }
    json += document;
    const auto member = [&json](std::string_view key, std::string_view text) {
        appendJsonCode(json, key);
        json += ':';
        json += '"';
        appendUserText(json, text);
        json += '"';
    };
    // One entry of a list: {"key":"text",...}, the first of the list without a comma.
    using Fields = std::initializer_list<std::pair<std::string_view, std::string_view>>;
    const auto entry = [&](bool first, Fields fields) {
        json += first ? "{" : ",{";
        bool firstField = true;
        for (const auto& [key, text] : fields) {
            if (!firstField) {
                json += ',';
            }
            firstField = false;
            member(key, text);
        }
        json += '}';
    };
    json += ",\"unplaced\":[";
    for (std::size_t i = 0; i < people.unplaced.size(); ++i) {
        const UnplacedPerson& person = people.unplaced[i];
        entry(i == 0, {{"xref", person.xref}, {"name", person.name}, {"why", person.why}});
    }
    json += "],\"notes\":[";
    for (std::size_t i = 0; i < people.notes.size(); ++i) {
        const PersonNote& note = people.notes[i];
        entry(i == 0, {{"xref", note.xref}, {"name", note.name}, {"note", note.note}});
    }
    json += "],\"takingNothing\":[";
    for (std::size_t i = 0; i < nothing.persons.size(); ++i) {
        const family::ComparedPerson& person = nothing.persons[i];
        const std::string xref = "@" + person.key + "@";
        entry(i == 0, {{"xref", gedcom.person(xref) != nullptr ? xref : person.key},
                       {"name", person.name},
                       {"hanafi", person.hanafiReason},
                       {"civil", person.statutoryBasis}});
    }
    json += ']';
    if (!nothing.refusal.empty()) {
        json += ',';
        member("refusal", nothing.refusal);
    }
    json += "}\n";
    return json;
}

} // namespace

int runGedcomCommand(const GedcomRequest& request, bool json, std::istream& in, std::ostream& out,
                     std::ostream& err) {
    const GedcomResult<Gedcom> gedcom =
        readGedcom(readInputText(request.file, in, gedcomFileLimit), {request.turkish});
    if (!gedcom) {
        return refuse(out, err, gedcom.fault(), json);
    }
    std::string warnings;
    appendWarnings(warnings, *gedcom);
    err << warnings;
    if (!request.deceased) {
        writeCandidates(out, *gedcom, json);
        return 0;
    }
    const GedcomResult<GedcomPeople> people = gedcomPeople(*gedcom, *request.deceased);
    if (!people) {
        return refuse(out, err, people.fault(), json);
    }
    const Nothing nothing = takingNothing(*people);
    out << (json ? peopleJson(*gedcom, *people, nothing)
                 : statute::peopleDocumentJson(people->document));
    std::string report;
    appendReport(report, *gedcom, *people, nothing);
    err << report;
    return 0;
}

} // namespace harzel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/GedcomReader.h"

#include "GedcomCharset.h"
#include "GedcomFaults.h"
#include "GedcomLines.h"
#include "GedcomLinks.h"
#include "GedcomText.h"

#include <algorithm>

namespace harzel::genealogy {
namespace {

// "Anna /Hansdotter/ Jr." as "Anna Hansdotter Jr.": the slashes that mark
// the surname dropped and the spaces between the parts made single.
std::string personName(std::string_view value) {
    std::string name;
    bool gap = false;
    for (const char c : value) {
        // Slashes and blanks only note a gap; the space is written before the next kept character.
        // The space and slash in "Anna /Hansdotter/" thus make one space, and none is left at
        // either end.
        if (c == '/') {
            gap = true;
            continue;
        }
        if (c == ' ' || c == '\t' || c == '\n') {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += ' ';
        }
        gap = false;
        name += c;
    }
    return name;
}

// Only the single letters count; "Male" or an empty value is unknown, which lets takePlace use
// either place.
statute::Sex sexOf(std::string_view value) {
    const std::string_view text = trimmed(value);
    if (text == "M" || text == "m") {
        return statute::Sex::male;
    }
    if (text == "F" || text == "f") {
        return statute::Sex::female;
    }
    return statute::Sex::unknown;
}

// PEDI, Gramps' _FREL and _MREL: how a child is one parent's child.
// "sealing" (a church rite) says nothing about birth, so the child counts
// as born to the family, as the file lists him.
Pedigree pedigreeOf(std::string_view value) {
    const std::string text = upper(trimmed(value));
    if (text == "ADOPTED") {
        return Pedigree::adopted;
    }
    if (text == "FOSTER" || text == "SPONSORED") {
        return Pedigree::foster;
    }
    if (text == "STEP" || text == "STEPCHILD") {
        return Pedigree::step;
    }
    // Unknown words and an empty value count as birth too, which tell treats as nothing said.
    return Pedigree::birth;
}

// The level-0 lines of the text, at most: those at the start of a line.
std::size_t recordsIn(std::string_view text) {
    std::size_t count = 1;
    for (std::size_t at = text.find("\n0 "); at != std::string_view::npos;
         at = text.find("\n0 ", at + 3)) {
        ++count;
    }
    for (std::size_t at = text.find("\r0 "); at != std::string_view::npos;
         at = text.find("\r0 ", at + 3)) {
        ++count;
    }
    return count;
}

class RecordReader {
public:
    RecordReader(const GedcomRecord& record, std::vector<GedcomWarning>& warnings)
        : lines_(record), warnings_(warnings) {}

    // The record into raw, if it is a person or a family.
    std::optional<GedcomFault> read(RawGedcom& raw) {
        const GedcomLine& record = lines_.root();
        if (record.tag != "INDI" && record.tag != "FAM") {
            return std::nullopt; // sources, notes, media and the like say nothing of kinship
        }
        if (record.xref.empty()) {
            return gedcomFault(GedcomFaultKind::noXref, record.number, record.tag);
        }
        if (record.tag == "INDI") {
            raw.persons.push_back(person(record));
        } else {
            raw.families.push_back(family(record, raw.families.size(), raw.pedigrees));
        }
        return std::nullopt;
    }

private:
    // The DATE line's value, none when the event has none; a date written
    // as GEDCOM does not write dates is read, and the user told.
    std::optional<std::string_view> eventDate(const GedcomLine& line) const {
        const GedcomLine* date = lines_.child(line, "DATE");
        if (date == nullptr) {
            return std::nullopt;
        }
        const std::string_view text = trimmed(date->value);
        if (parseGedcomDate(text).numeric) {
            warnings_.push_back(gedcomWarning(
                date->number, "tarih '" + std::string(text) +
                                  "' GEDCOM'un yazdığı gibi değil; gün.ay.yıl olarak okundu"));
        }
        return text;
    }

    GedcomPerson person(const GedcomLine& record) const {
        GedcomPerson result;
        result.xref = record.xref;
        result.line = record.number;
        for (const std::size_t index : record.children) {
            const GedcomLine& line = lines_.at(index);
            const std::string_view value = trimmed(line.value);
            if (line.tag == "NAME" && result.name.empty()) {
                result.name = personName(line.value);
                if (result.name.empty()) {
                    result.name = partsOfName(line);
                }
            } else if (line.tag == "SEX") {
                result.sex = sexOf(line.value);
            } else if (line.tag == "BIRT" && !result.born()) {
                result.setBirth(eventDate(line));
            } else if (line.tag == "DEAT" && !result.dead()) {
                result.setDeath(eventDate(line));
                const GedcomLine* age = lines_.child(line, "AGE");
                result.stillborn = age != nullptr && upper(trimmed(age->value)) == "STILLBORN";
            } else if (line.tag == "FAMC" && !value.empty()) {
                ChildLink& link = linkTo(result.childOf, value);
                for (const std::size_t detail : line.children) {
                    const GedcomLine& said = lines_.at(detail);
                    if (said.tag == "PEDI") {
                        tell(link.father, pedigreeOf(said.value));
                        tell(link.mother, pedigreeOf(said.value));
                    } else if (said.tag == "_FREL") {
                        tell(link.father, pedigreeOf(said.value));
                    } else if (said.tag == "_MREL") {
                        tell(link.mother, pedigreeOf(said.value));
                    }
                }
            } else if (line.tag == "FAMS" && !value.empty()) {
                result.spouseIn.emplace_back(value);
            } else if (line.tag == "ADOP") {
                adoption(line, result.childOf);
            }
        }
        return result;
    }

    // "1 ADOP / 2 FAMC @F1@ / 3 ADOP HUSB|WIFE|BOTH": adopted into that family
    // by the husband, the wife or both (both when not said).
    void adoption(const GedcomLine& line, std::vector<ChildLink>& links) const {
        const GedcomLine* family = lines_.child(line, "FAMC");
        if (!family || trimmed(family->value).empty()) {
            return;
        }
        // The ADOP line may come before the person's own FAMC line, so the link may be made here;
        // a PEDI birth read later does not undo the adoption.
        ChildLink& link = linkTo(links, trimmed(family->value));
        const GedcomLine* by = lines_.child(*family, "ADOP");
        const std::string who = by ? upper(trimmed(by->value)) : "BOTH";
        // HUSB marks only the father, WIFE only the mother; any other word counts as both. The
        // assignment is direct, so it replaces a foster or step read earlier.
        if (who != "WIFE") {
            link.father = Pedigree::adopted;
        }
        if (who != "HUSB") {
            link.mother = Pedigree::adopted;
        }
    }

    // A NAME with no text of its own but its parts: GIVN and SURN.
    std::string partsOfName(const GedcomLine& name) const {
        std::string parts;
        for (const std::string_view tag : {"GIVN", "SURN"}) {
            if (const GedcomLine* part = lines_.child(name, tag)) {
                // personName removes the leading space: GIVN Anna and SURN Hansdotter make " Anna
                // Hansdotter", then "Anna Hansdotter". With neither part the name stays empty and
                // a later NAME can fill it.
                parts += ' ';
                parts += part->value;
            }
        }
        return personName(parts);
    }

    GedcomFamily family(const GedcomLine& record, std::size_t position,
                        std::vector<RawPedigree>& pedigrees) const {
        GedcomFamily result;
        result.xref = record.xref;
        result.line = record.number;
        for (const std::size_t index : record.children) {
            const GedcomLine& line = lines_.at(index);
            const std::string_view value = trimmed(line.value);
            if (line.tag == "HUSB" && result.husband.empty()) {
                result.husband = value;
            } else if (line.tag == "WIFE" && result.wife.empty()) {
                result.wife = value;
            } else if (line.tag == "CHIL" && !value.empty()) {
                const GedcomLine* father = lines_.child(line, "_FREL");
                const GedcomLine* mother = lines_.child(line, "_MREL");
                if (father != nullptr || mother != nullptr) {
                    pedigrees.push_back(
                        {position, result.children.size(),
                         father != nullptr ? pedigreeOf(father->value) : Pedigree::birth,
                         mother != nullptr ? pedigreeOf(mother->value) : Pedigree::birth});
                }
                result.children.emplace_back(value);
            } else if (line.tag == "DIV" && upper(value) != "N") {
                result.divorced = true;
            } else if (line.tag == "MARR") {
                // Married again after the divorce the record lists first:
                // the last of its marriages and divorces says what they are.
                result.divorced = false;
            }
        }
        return result;
    }

    const GedcomRecord& lines_;
    std::vector<GedcomWarning>& warnings_;
};

} // namespace

void GedcomPerson::setBirth(std::optional<std::string_view> dateText) {
    dates_.insert(0, dateText.value_or(std::string_view()));
    birthLength_ = static_cast<std::uint32_t>(dateText ? dateText->size() : 0);
    events_ |= hasBirth | (dateText ? birthDated : 0);
}

void GedcomPerson::setDeath(std::optional<std::string_view> dateText) {
    dates_.resize(birthLength_);
    dates_ += dateText.value_or(std::string_view());
    events_ |= hasDeath | (dateText ? deathDated : 0);
}

std::optional<GedcomEvent> GedcomPerson::event(int which) const {
    const bool birth = which == 0;
    if ((events_ & (birth ? hasBirth : hasDeath)) == 0) {
        return std::nullopt;
    }
    GedcomEvent event;
    if ((events_ & (birth ? birthDated : deathDated)) != 0) {
        const std::string_view text(dates_);
        event.date =
            parseGedcomDate(birth ? text.substr(0, birthLength_) : text.substr(birthLength_));
    }
    return event;
}

const GedcomPerson* Gedcom::person(std::string_view xref) const {
    const std::size_t at = positionOf(persons, personOrder, xref);
    return at == std::string_view::npos ? nullptr : &persons[at];
}

const GedcomFamily* Gedcom::family(std::string_view xref) const {
    const std::size_t at = positionOf(families, familyOrder, xref);
    return at == std::string_view::npos ? nullptr : &families[at];
}

GedcomResult<Gedcom> readGedcom(std::string_view bytes, const GedcomReadOptions& options) {
    std::vector<GedcomWarning> warnings;
    const GedcomResult<DecodedGedcom> decoded = decodeGedcom(bytes, options.turkish, warnings);
    if (decoded.refused()) {
        return decoded.fault();
    }
    GedcomLineReader reader(decoded->text(), warnings);
    GedcomRecord record;
    RawGedcom raw;
    // Room for every record at once, so that the persons are never moved
    // to a vector twice their size: what of it no record takes is never
    // touched, and so takes no memory.
    const std::size_t records = recordsIn(decoded->text());
    raw.persons.reserve(records);
    raw.families.reserve(records);
    while (true) {
        const GedcomResult<bool> read = reader.next(record);
        if (read.refused()) {
            return read.fault();
        }
        if (!*read) {
            break;
        }
        if (auto fault = RecordReader(record, warnings).read(raw)) {
            return *fault;
        }
    }
    reader.finish();
    GedcomResult<Gedcom> linked = linkGedcom(std::move(raw));
    if (linked.refused()) {
        return linked;
    }
    Gedcom& gedcom = linked.value();
    std::stable_sort(
        warnings.begin(), warnings.end(),
        [](const GedcomWarning& a, const GedcomWarning& b) { return a.line < b.line; });
    gedcom.warnings = std::move(warnings);
    gedcom.charset = decoded->charset();
    return linked;
}

} // namespace harzel::genealogy

// SPDX-License-Identifier: GPL-3.0-or-later
// What each person's box says when the family is drawn from its persons.
#include "FamilyTreeLayoutPeople.h"
#include "harzel/Amounts.h"
#include "harzel/PlaceWords.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLocale>
#include <algorithm>
#include <deque>
#include <string_view>
#include <unordered_map>

namespace {

using harzel::family::FamilyComparison;
using harzel::family::PersonRow;
using harzel::statute::DeathDate;
using harzel::statute::FamilyDate;
using harzel::statute::FamilyTree;
using harzel::statute::PeopleDocument;
using harzel::statute::Person;
using harzel::statute::PersonRecord;
using harzel::statute::Sex;

constexpr qreal minimumWidth = 140;
constexpr qreal maximumWidth = 300;
constexpr qreal padding = 5;
constexpr qreal titleHeight = 15;
constexpr qreal lineHeight = 13;

QString text(const std::string& value) {
    return QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
}

// The first letter in capitals, as Turkish writes them ("İ" for "i").
QString capitalised(const QString& words) {
    if (words.isEmpty()) {
        return words;
    }
    static const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    return turkish.toUpper(words.left(1)) + words.mid(1);
}

// "10.03.2024", "03.2024", "2024", "~1950" as entered.
QString dateText(const FamilyDate& date) {
    if (!date.known) {
        return QStringLiteral("tarihi bilinmiyor");
    }
    QString written = text(date.text);
    const bool approximate = written.startsWith(QLatin1Char('~'));
    if (approximate) {
        written.remove(0, 1);
    }
    QStringList parts = written.split(QLatin1Char('-'));
    std::reverse(parts.begin(), parts.end());
    return (approximate ? QStringLiteral("~") : QString()) + parts.join(QLatin1Char('.'));
}

// Each person's place beside a deceased, from the trees the divisions read:
// the first tree that names him, the later deceased's for his own family.
class Placer {
public:
    explicit Placer(std::unordered_map<std::string, QString>& places) : places_(places) {}

    // The deceased's tree first, then each later deceased's own family,
    // whose persons the first tree did not place.
    void all(const FamilyTree& first) {
        later_.push_back({&first, {}});
        for (std::size_t next = 0; next < later_.size(); ++next) {
            const auto [family, name] = later_[next];
            tree(*family, name);
        }
    }

private:
    void tree(const FamilyTree& tree, const std::string& laterName) {
        for (const auto& spouse : tree.spouses) {
            one(spouse.id, spouse.path, spouse.sex, laterName);
            laterDeaths(spouse.laterDeath, spouse.name);
        }
        persons(tree.children, laterName);
        parent(tree.father, laterName);
        parent(tree.mother, laterName);
        persons(tree.siblings, laterName);
        const harzel::statute::Grandparents& grand = tree.grandparents;
        for (const auto* grandparent : {&grand.paternalGrandfather, &grand.paternalGrandmother,
                                        &grand.maternalGrandfather, &grand.maternalGrandmother}) {
            parent(*grandparent, laterName);
        }
        persons(grand.paternalChildren, laterName);
        persons(grand.maternalChildren, laterName);
    }

    void one(const std::string& id, const std::string& path, Sex sex,
             const std::string& laterName) {
        if (!id.empty() && !places_.contains(id)) {
            places_.emplace(id,
                            capitalised(text(harzel::statute::placeWords(
                                path, sex, laterName.empty() ? std::string_view{} : laterName))));
        }
    }

    void laterDeaths(const std::vector<FamilyTree>& laterDeath, const std::string& name) {
        for (const FamilyTree& own : laterDeath) {
            later_.push_back({&own, name});
        }
    }

    void persons(const std::vector<Person>& list, const std::string& laterName) {
        for (const Person& person : list) {
            one(person.id, person.path, person.sex, laterName);
            laterDeaths(person.laterDeath, person.name);
            persons(person.children, laterName);
        }
    }

    void parent(const std::optional<Person>& person, const std::string& laterName) {
        if (person) {
            one(person->id, person->path, person->sex, laterName);
            laterDeaths(person->laterDeath, person->name);
            persons(person->children, laterName);
        }
    }

    std::unordered_map<std::string, QString>& places_;
    std::vector<std::pair<const FamilyTree*, std::string>> later_;
};

struct Relation {
    const char* unknown;
    const char* male;
    const char* female;

    QString of(Sex sex) const {
        return QString::fromUtf8(sex == Sex::male ? male : sex == Sex::female ? female : unknown);
    }
};

constexpr Relation spouseWord{"eşi", "kocası", "karısı"};
constexpr Relation childWord{"çocuğu", "oğlu", "kızı"};
constexpr Relation parentWord{"ebeveyni", "babası", "annesi"};

// Those the trees do not reach (an in-law, the family of a spouse) placed
// beside the nearest person who has a place: "Mehmet'in karısı".
void placeTheOthers(const PeopleDocument& document, std::vector<QString>& places,
                    const std::vector<QString>& names) {
    const auto& persons = document.people.persons;
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t p = 0; p < persons.size(); ++p) {
        index.emplace(persons[p].id, p);
    }
    struct Link {
        std::size_t to;
        const Relation* word; // what `to` is of the one linked from
    };
    std::vector<std::vector<Link>> links(persons.size());
    for (const auto& familyUnion : document.people.unions) {
        std::vector<std::size_t> partners;
        for (const std::string& id : familyUnion.partners) {
            if (const auto found = index.find(id); found != index.end()) {
                partners.push_back(found->second);
            }
        }
        for (const std::size_t a : partners) {
            for (const std::size_t b : partners) {
                if (a != b) {
                    links[a].push_back({b, &spouseWord});
                }
            }
            for (const auto& child : familyUnion.children) {
                if (const auto found = index.find(child.id); found != index.end()) {
                    links[a].push_back({found->second, &childWord});
                    links[found->second].push_back({a, &parentWord});
                }
            }
        }
    }
    std::deque<std::size_t> queue;
    for (std::size_t p = 0; p < persons.size(); ++p) {
        if (!places[p].isEmpty()) {
            queue.push_back(p);
        }
    }
    while (!queue.empty()) {
        const std::size_t from = queue.front();
        queue.pop_front();
        for (const Link& link : links[from]) {
            if (places[link.to].isEmpty()) {
                const QString whose = names[from].isEmpty() ? places[from] : names[from];
                QString owner = text(harzel::statute::genitive(whose.toStdString()));
                if (names[from].isEmpty()) {
                    owner.remove(QLatin1Char('\'')); // a common noun: "Oğlunun"
                }
                places[link.to] = owner + QLatin1Char(' ') + link.word->of(persons[link.to].sex);
                queue.push_back(link.to);
            }
        }
    }
}

QFont boxFont(qreal pixels, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

bool contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// What he takes: of each estate, when there are more than one, then his
// total; "H" the Hanafi division, "MK" the Civil Code's.
QStringList shareLines(const PersonRow& row, const FamilyComparison& result,
                       const std::unordered_map<std::string_view, const PersonRecord*>& byId) {
    const auto both = [&result](const harzel::statute::Fraction& hanafi,
                                const harzel::statute::Fraction& statutory) {
        return QStringLiteral("H %1 · MK %2")
            .arg(text(hanafi.text()),
                 result.statutoryRefusal ? QStringLiteral("—") : text(statutory.text()));
    };
    QStringList lines;
    const bool severalEstates = !result.laterDeaths.empty();
    if (severalEstates) {
        for (const harzel::family::EstatePart& part : row.estates) {
            std::string name = part.fromName;
            if (name.empty()) {
                const auto found = byId.find(part.from);
                name = found != byId.end() && !found->second->name.empty() ? found->second->name
                                                                           : part.from;
            }
            lines << text(harzel::statute::genitive(name)) + QStringLiteral(" mirası: ") +
                         both(part.hanafi, part.statutory);
        }
    }
    if (row.diedBeforeDivision) {
        lines << QStringLiteral("Payı mirasçılarına geçti");
        return lines;
    }
    lines << (severalEstates ? QStringLiteral("Toplam: ") : QString()) +
                 both(row.hanafi, row.statutory);
    if (row.hanafiAmount || row.statutoryAmount) {
        const auto lira = [](const std::optional<harzel::Kurus>& amount) {
            return amount ? text(harzel::liraText(*amount)) : QStringLiteral("—");
        };
        lines << QStringLiteral("H %1 · MK %2")
                     .arg(lira(row.hanafiAmount), result.statutoryRefusal
                                                      ? QStringLiteral("—")
                                                      : lira(row.statutoryAmount));
    }
    return lines;
}

bool takesAnything(const PersonRow& row) {
    return !row.estates.empty() || !row.hanafi.isZero() || !row.statutory.isZero();
}

} // namespace

std::vector<FamilyTreeBox> familyPeopleBoxes(const PeopleDocument& document,
                                             const FamilyComparison* result) {
    const auto& persons = document.people.persons;
    std::unordered_map<std::string_view, const PersonRecord*> byId;
    for (const PersonRecord& person : persons) {
        byId.emplace(person.id, &person);
    }
    const auto deceasedRecord = byId.find(document.deceased);
    const PersonRecord* deceased = deceasedRecord == byId.end() ? nullptr : deceasedRecord->second;
    const DeathDate divided = harzel::statute::divisionDate(document);

    // The places the divisions give; none while the family cannot be divided
    // (a deceased without his date of death, as it is being entered).
    std::unordered_map<std::string, QString> treePlaces;
    if (deceased != nullptr && deceased->died && deceased->died->known) {
        const auto tree = harzel::statute::deceasedTree(document.people, deceased->id, divided);
        if (tree) {
            Placer(treePlaces).all(*tree);
        }
    }
    std::vector<QString> places(persons.size());
    std::vector<QString> names(persons.size());
    std::vector<bool> inTree(persons.size(), false);
    for (std::size_t p = 0; p < persons.size(); ++p) {
        names[p] = text(persons[p].name).trimmed();
        if (&persons[p] == deceased) {
            places[p] = QStringLiteral("Mûris");
            inTree[p] = true;
        } else if (const auto found = treePlaces.find(persons[p].id); found != treePlaces.end()) {
            places[p] = found->second;
            inTree[p] = true;
        }
    }
    placeTheOthers(document, places, names);

    std::unordered_map<std::string_view, const PersonRow*> rows;
    if (result != nullptr) {
        for (const PersonRow& row : result->rows) {
            rows.emplace(row.key, &row);
        }
    }
    const std::optional<DeathDate> deathOfDeceased =
        deceased != nullptr && deceased->died && deceased->died->known
            ? std::optional(deceased->died->latest)
            : std::nullopt;

    const QFont titleFont = boxFont(11, false);
    const QFont boldFont = boxFont(11, true);
    const QFont lineFont = boxFont(9, false);
    const QFontMetricsF titleMetrics(titleFont);
    const QFontMetricsF boldMetrics(boldFont);
    const QFontMetricsF lineMetrics(lineFont);

    std::vector<FamilyTreeBox> boxes(persons.size());
    for (std::size_t p = 0; p < persons.size(); ++p) {
        const PersonRecord& person = persons[p];
        FamilyTreeBox& box = boxes[p];
        box.key = person.id;
        box.deceased = &person == deceased;
        const bool dead = person.died.has_value();
        const QString name =
            names[p].isEmpty() ? (places[p].isEmpty() ? text(person.id) : places[p]) : names[p];
        box.title = (dead ? QStringLiteral("† ") : QString()) + name;
        const auto row = rows.find(person.id);
        if (row != rows.end()) {
            box.laterDeceased = row->second->diedBeforeDivision;
        } else if (dead && !box.deceased && deathOfDeceased && person.died->known) {
            box.laterDeceased =
                *deathOfDeceased < person.died->earliest && person.died->latest < divided;
        }
        // Dead before the deceased, or at a date nobody knows: he takes
        // nothing of his own.
        box.greyed = dead && !box.deceased && !box.laterDeceased &&
                     (!person.died->known || !deathOfDeceased ||
                      !(*deathOfDeceased < person.died->earliest));
        QStringList detail;
        if (!names[p].isEmpty() && !places[p].isEmpty()) {
            detail << places[p];
        }
        if (box.laterDeceased) {
            detail << QStringLiteral("sonradan ölen");
        }
        // An heir not yet known is marked as the list marks him.
        if (person.unborn) {
            detail << QStringLiteral("ana karnında");
        }
        if (person.missing) {
            detail << QStringLiteral("mefkûd");
        }
        if (person.hermaphrodite != harzel::statute::HermaphroditeMark::none) {
            detail << QStringLiteral("hünsâ");
        }
        if (deceased != nullptr && !box.deceased) {
            if (contains(person.unworthyOf, deceased->id)) {
                detail << QStringLiteral("mirastan yoksun");
            }
            if (contains(person.disinheritedBy, deceased->id)) {
                detail << QStringLiteral("mirasçılıktan çıkarılmış");
            }
        }
        box.detail = detail.join(QStringLiteral(", "));
        QStringList dates;
        if (person.born) {
            dates << QStringLiteral("d. ") + dateText(*person.born);
        }
        if (person.died) {
            dates << QStringLiteral("ö. ") + dateText(*person.died);
        }
        if (!dates.isEmpty()) {
            box.more << dates.join(QStringLiteral(" · "));
        }
        if (result != nullptr && row != rows.end() && takesAnything(*row->second)) {
            box.more << shareLines(*row->second, *result, byId);
        }
        box.quiet =
            !box.deceased &&
            (result != nullptr ? row == rows.end() || !takesAnything(*row->second) : !inTree[p]);

        qreal width = (box.deceased ? boldMetrics : titleMetrics).horizontalAdvance(box.title);
        for (const QString& line : box.more) {
            width = std::max(width, lineMetrics.horizontalAdvance(line));
        }
        width = std::max(width, lineMetrics.horizontalAdvance(box.detail));
        const qreal height = 2 * padding + titleHeight + (box.detail.isEmpty() ? 0 : lineHeight) +
                             lineHeight * static_cast<qreal>(box.more.size());
        box.rect =
            QRectF(0, 0, std::clamp(std::ceil(width) + 2 * padding + 4, minimumWidth, maximumWidth),
                   std::max(height, familyBoxHeight));
    }
    return boxes;
}

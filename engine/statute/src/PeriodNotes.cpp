// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeriodNotes.h"

#include "HeirLedger.h"
#include "harzel/PlaceWords.h"

#include <algorithm>
#include <functional>

namespace harzel::statute {
namespace {

// The notary certifies no death before the 743's publication (RG 4.4.1926).
constexpr DeathDate civilCodePublished{1926, 4, 4};

constexpr std::string_view unverified =
    "1913 tarihli arazi kanununun bu hükmü kaynaklarla doğrulanamadı: ";

constexpr std::string_view unknownKind =
    "Taşınmazın cinsi bilinmiyor: bu bölüm mîrî ise geçerlidir; mülk ise Hanafi bölümü "
    "geçerlidir, iki bölüm yan yana gösterilir.";

bool landLaw(Period period) {
    return period == Period::ottomanMiri1867 || period == Period::ottomanMiri1913;
}

// Every person of the tree below the deceased's own children, his parents'
// and his grandparents' lists, with whether he is the deceased's own child.
void eachPerson(const FamilyTree& tree, const std::function<void(const Person&, bool)>& visit) {
    const std::function<void(const Person&, bool)> walk = [&](const Person& person, bool own) {
        visit(person, own);
        for (const Person& child : person.children) {
            walk(child, false);
        }
    };
    const auto list = [&](const std::vector<Person>& persons, bool own) {
        for (const Person& person : persons) {
            walk(person, own);
        }
    };
    const auto optional = [&](const std::optional<Person>& person) {
        if (person) {
            walk(*person, false);
        }
    };
    list(tree.children, true);
    optional(tree.father);
    optional(tree.mother);
    list(tree.siblings, false);
    const Grandparents& g = tree.grandparents;
    optional(g.paternalGrandfather);
    optional(g.paternalGrandmother);
    list(g.paternalChildren, false);
    optional(g.maternalGrandfather);
    optional(g.maternalGrandmother);
    list(g.maternalChildren, false);
}

std::string labelOf(const FamilyTree& tree, const Person& person) {
    return personLabel(tree, person);
}

} // namespace

std::optional<FamilyRefusal> periodQuestions(const FamilyTree& tree, Period period) {
    std::optional<FamilyRefusal> refusal;
    const auto refuse = [&](FamilyRefusal r) {
        if (!refusal) {
            refusal = std::move(r);
        }
    };
    if (landLaw(period)) {
        for (const Spouse& spouse : tree.spouses) {
            if (spouse.status != HeirStatus::none) {
                refuse(familyRefusal(FamilyFault::statusPre1926, personLabel(tree, spouse)));
            }
        }
    }
    const bool fatherSide = period == Period::mk743Original;
    eachPerson(tree, [&](const Person& person, bool own) {
        if (person.outOfWedlock && !own) {
            refuse(familyRefusal(FamilyFault::badInput,
                                 person.path + ".outOfWedlock yalnız mirasbırakanın kendi "
                                               "çocukları için girilebilir"));
        }
        if (landLaw(period)) {
            if (person.adopted) {
                refuse(familyRefusal(FamilyFault::adoptionPre1926, labelOf(tree, person)));
            } else if (person.outOfWedlock) {
                refuse(familyRefusal(FamilyFault::outOfWedlockPre1926, labelOf(tree, person)));
            } else if (person.status != HeirStatus::none) {
                refuse(familyRefusal(FamilyFault::statusPre1926, labelOf(tree, person)));
            }
        }
        if (fatherSide && own && person.outOfWedlock) {
            if (tree.sex == Sex::unknown) {
                refuse(familyRefusal(FamilyFault::sexRequired));
            } else if (tree.sex == Sex::male && tree.deathDate &&
                       *tree.deathDate >= paternityAnnulled) {
                refuse(familyRefusal(FamilyFault::paternityGap, labelOf(tree, person)));
            } else if (tree.sex == Sex::male && person.paternity == Paternity::unstated) {
                refuse(familyRefusal(FamilyFault::paternity, labelOf(tree, person)));
            }
        }
    });
    return refusal;
}

Refusable<StatutoryDivision> divideByLandLaw1867(const FamilyTree& tree) {
    StatutoryDivision division;
    division.period = Period::ottomanMiri1867;
    HeirLedger ledger(HeirLedger::Reserves{});
    std::vector<const Person*> stirpes;
    for (const Person& child : tree.children) {
        const bool grandchildTakes = std::any_of(child.children.begin(), child.children.end(),
                                                 [](const Person& c) { return c.takes(); });
        if (child.takes() || grandchildTakes) {
            stirpes.push_back(&child);
        }
        for (const Person& grandchild : child.children) {
            if (!child.takes() && !grandchild.takes() &&
                std::any_of(grandchild.children.begin(), grandchild.children.end(),
                            [](const Person& c) { return c.alive; })) {
                return familyRefusal(FamilyFault::miri1867Partial,
                                     "torunun altsoyu (" + labelOf(tree, grandchild) + ")");
            }
        }
    }
    if (stirpes.empty()) {
        return familyRefusal(FamilyFault::miri1867Partial, "çocuk ya da torun bulunmuyor");
    }
    const Fraction each =
        Fraction::whole(1) / Fraction::whole(static_cast<std::int64_t>(stirpes.size()));
    for (const Person* child : stirpes) {
        if (child->takes()) {
            ledger.credit(*child, StatuteRole::descendant, each);
            continue;
        }
        std::vector<const Person*> grandchildren;
        for (const Person& grandchild : child->children) {
            if (grandchild.takes()) {
                grandchildren.push_back(&grandchild);
            }
        }
        for (const Person* grandchild : grandchildren) {
            ledger.credit(*grandchild, StatuteRole::descendant,
                          each / Fraction::whole(static_cast<std::int64_t>(grandchildren.size())));
        }
    }
    division.parentela = 1;
    division.heirs = std::move(ledger).heirs();
    if (!std::all_of(division.heirs.begin(), division.heirs.end(),
                     [](const StatutoryHeir& h) { return h.share.fits(); })) {
        return familyRefusal(FamilyFault::tooLarge);
    }
    division.notes.emplace_back(periodLaw(division.period));
    if (tree.property == PropertyKind::unknown) {
        division.notes.emplace_back(unknownKind);
    }
    division.notes.emplace_back(
        "Mîrî arazinin yalnız tasarruf hakkı geçer; çocuklar kız erkek eşit alır, ölmüş çocuğun "
        "payını çocukları paylaşır (1284 tarihli intikal kanunu).");
    if (survivingSpouse(tree)) {
        division.notes.emplace_back("Sağ kalan eş çocuk ya da torun yanında mîrî araziden pay "
                                    "almaz (1284 tarihli intikal kanunu).");
    }
    division.notes.emplace_back("Mîrî arazi vasiyet edilemediğinden saklı pay ve tasarruf "
                                "nisabı yoktur.");
    division.court = courtNote(tree);
    return division;
}

std::vector<std::string> periodNotes(const FamilyTree& tree, const StatutoryDivision& division) {
    std::vector<std::string> notes;
    notes.emplace_back(periodLaw(division.period));
    if (tree.property == PropertyKind::unknown && division.period == Period::ottomanMiri1913) {
        notes.emplace_back(unknownKind);
    }
    const bool is743 =
        division.period == Period::mk743Original || division.period == Period::mk743Amended;
    constexpr std::array<std::string_view, 4> parentelae743 = {
        "",
        "Mirasbırakanın altsoyu mirasçıdır; ölmüş bir çocuğun yerini her derecede kendi altsoyu "
        "alır (743 m. 439).",
        "Altsoy bulunmadığından ana ve baba yarı yarıya mirasçıdır; ölmüş olanın yerini kendi "
        "altsoyu alır (743 m. 440).",
        "Büyükana ve büyükbabalar ile onların altsoyu mirasçıdır; her taraf yarı alır (743 m. "
        "441).",
    };
    if (division.parentela != 0 && is743) {
        notes.emplace_back(parentelae743[static_cast<std::size_t>(division.parentela)]);
    }
    const Spouse* spouse = survivingSpouse(tree);
    if (spouse && spouse->takes()) {
        for (const StatutoryHeir& heir : division.heirs) {
            if (heir.key == spouse->key()) {
                std::string note = "Sağ kalan eş mülkiyet olarak " + heir.share.text();
                if (!heir.usufruct.isZero()) {
                    note += ", intifa olarak " + heir.usufruct.text();
                }
                note += is743 ? " alır (743 m. 444)." : " alır.";
                notes.push_back(std::move(note));
            }
        }
    }
    if (!division.state.isZero()) {
        notes.emplace_back(division.period == Period::ottomanMiri1913
                               ? "İntikal mirasçısı bulunmadığından arazi mahlûl olur ve Hazineye "
                                 "döner."
                               : "Mirasçı bulunmadığından miras Hazineye geçer (743 m. 448).");
        if (is743 && !tree.art442) {
            notes.emplace_back("Büyük büyükana-büyükbabalardan ya da büyükana-büyükbabaların "
                               "kardeşlerinden sağ olan varsa Hazineye geçen mirasta ömür boyu "
                               "intifa hakları vardır (743 m. 442); bu program onu hesaplamaz "
                               "(\"art442\").");
        }
    }
    if (std::any_of(division.heirs.begin(), division.heirs.end(),
                    [](const StatutoryHeir& h) { return !h.usufruct.isZero(); })) {
        notes.emplace_back(usufructNote);
    }
    if (is743) {
        notes.push_back("Saklı paylar (743 m. 453): altsoy için yasal payın 3/4'ü, ana ve babadan "
                        "her biri için 1/2'si, kardeşler için 1/4'ü. Tasarruf nisabı: " +
                        division.disposable.text() + ".");
    } else {
        notes.emplace_back("Mîrî arazi vasiyet edilemediğinden saklı pay ve tasarruf nisabı "
                           "yoktur.");
    }
    return notes;
}

std::vector<std::string> periodWarnings(const FamilyTree& tree, const StatutoryDivision& division) {
    std::vector<std::string> warnings;
    if (division.period != Period::ottomanMiri1913) {
        return warnings;
    }
    const bool spouse = survivingSpouse(tree) && survivingSpouse(tree)->takes();
    switch (division.parentela) {
    case 1:
        if (std::any_of(tree.children.begin(), tree.children.end(),
                        [](const Person& c) { return !c.takes(); }) &&
            std::any_of(division.heirs.begin(), division.heirs.end(), [](const StatutoryHeir& h) {
                return h.paths.front().find(".children") != std::string::npos;
            })) {
            warnings.push_back(std::string(unverified) + "ölmüş çocuğun yerini altsoyunun alması");
        }
        break;
    case 2:
        warnings.push_back(std::string(unverified) + "ikinci derece (ana, baba ve altsoyları)" +
                           (spouse ? " ve eşin yanlarındaki 1/4 payı" : ""));
        break;
    case 3:
        warnings.push_back(std::string(unverified) +
                           "üçüncü derece (büyükana, büyükbaba ve altsoyları)" +
                           (spouse ? " ve eşin yanlarındaki 1/2 payı" : ""));
        break;
    default:
        if (spouse) {
            warnings.push_back(std::string(unverified) + "eşin tek başına bütün araziyi alması");
        }
        break;
    }
    return warnings;
}

std::string courtNote(const FamilyTree& tree, bool sameDay) {
    std::vector<std::string> reasons;
    if (tree.deathDate && *tree.deathDate < civilCodePublished) {
        reasons.emplace_back("ölüm 4.4.1926'dan önce");
    } else if (tree.deathDate && *tree.deathDate < law3678InForce && survivingSpouse(tree)) {
        reasons.emplace_back("ölüm 23.11.1990'dan önce ve sağ kalan eş var");
    }
    if (std::any_of(tree.children.begin(), tree.children.end(),
                    [](const Person& c) { return c.adopted; })) {
        reasons.emplace_back("mirasçılar arasında evlatlık var");
    }
    if (sameDay) {
        reasons.emplace_back("aynı gün ölenler var");
    }
    if (reasons.empty()) {
        return {};
    }
    std::string note = "Noter bu ölüm için mirasçılık belgesi vermez (";
    for (std::size_t i = 0; i < reasons.size(); ++i) {
        note += (i == 0 ? "" : "; ") + reasons[i];
    }
    return note + "); belge sulh hukuk mahkemesinden istenir.";
}

} // namespace harzel::statute

// SPDX-License-Identifier: GPL-3.0-or-later
#include "harzel/LawQuestionList.h"

#include "harzel/LaterDeaths.h"
#include "harzel/LawQuestions.h"
#include "harzel/Period.h"
#include "harzel/PlaceWords.h"
#include "harzel/StatutoryDivision.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace harzel::family {
namespace {

using statute::FamilyTree;
using statute::Person;

const std::vector<LawChoice>& choicesOf(LawQuestionKind kind) {
    static const std::vector<LawChoice> property = {{"mulk", "mülk (emlâk)"},
                                                    {"miri", "mîrî arazi"},
                                                    {"mevkufe", "vakıf arazi (mevkufe)"},
                                                    {"unknown", "bilinmiyor"}};
    static const std::vector<LawChoice> spouse = {{"usufruct", "1/2 intifa"},
                                                  {"ownership", "1/4 mülkiyet"}};
    static const std::vector<LawChoice> paternity = {
        {"recognition", "tanıma"},
        {"judgment", "şahsi hükümlü babalık hükmü"},
        {"natural", "yalnız mali sonuçlu (tabii) babalık"}};
    static const std::vector<LawChoice> art442 = {{"no", "hayır"}, {"yes", "evet"}};
    switch (kind) {
    case LawQuestionKind::property:
        return property;
    case LawQuestionKind::spouseChoice:
        return spouse;
    case LawQuestionKind::paternity:
        return paternity;
    case LawQuestionKind::art442:
        break;
    }
    return art442;
}

// The question put beside its deceased's name and date, the person it
// asks about named as the deceased's (his name, else his place).
std::string textOf(LawQuestionKind kind, const std::string& person) {
    switch (kind) {
    case LawQuestionKind::property:
        return "mirasın cinsi: eski (1926 öncesi) tapu kaydında emlâk/mülk mü, arazi (mîrî) mi, "
               "vakıf (mevkufe) mı yazılı? (Kayıt örneği Tapu Müdürlüğünden ya da TKGM "
               "Arşivinden istenebilir; bilinmiyorsa iki bölüm yan yana gösterilir.)";
    case LawQuestionKind::spouseChoice:
        return "sağ kalan eşi " + person +
               " mirasın 1/2'sinde intifa hakkını mı, 1/4'ünde mülkiyeti mi seçti? (Eski veraset "
               "ilamında yazar; 743 m. 444.)";
    case LawQuestionKind::paternity:
        return "evlilik dışı çocuğu " + person +
               " ile babalık bağı nasıl kuruldu? (743 m. 443; yalnız mali sonuçlu babalıkta "
               "çocuk mirasçı olmaz.)";
    case LawQuestionKind::art442:
        break;
    }
    return "ölümde büyük büyükana ve büyükbabalardan ya da büyükana ve büyükbabaların "
           "kardeşlerinden sağ olan var mıydı? (743 m. 442: Hazineye geçen mirasta ömür boyu "
           "intifa hakları olur.)";
}

// His name, else his place in parentheses: "(oğlu)".
std::string spokenOf(const std::string& name, const std::string& path, statute::Sex sex) {
    if (!name.empty()) {
        return name;
    }
    // Appended rather than added up: g++ 12 warns falsely of an overlapping
    // copy in "(" + words + ")".
    std::string spoken = "(";
    spoken += statute::placeWords(path, sex);
    spoken += ')';
    return spoken;
}

LawQuestion question(LawQuestionKind kind, const std::string& deceasedKey,
                     const std::string& deceasedName, statute::DeathDate died,
                     const std::string& personKey, const std::string& personName,
                     const std::string& spoken = {}) {
    return {kind,      deceasedKey, deceasedName,         died,
            personKey, personName,  textOf(kind, spoken), choicesOf(kind)};
}

// The deceased's own children born out of wedlock whose tie to him the 1926
// text weighs and the tree does not give.
std::vector<const Person*> paternityUnstated(const FamilyTree& tree) {
    std::vector<const Person*> children;
    if (tree.sex != statute::Sex::male || !tree.deathDate ||
        *tree.deathDate >= statute::paternityAnnulled) {
        return children;
    }
    for (const Person& child : tree.children) {
        if (child.outOfWedlock && child.paternity == statute::Paternity::unstated) {
            children.push_back(&child);
        }
    }
    return children;
}

// One family's questions, asked of the division itself: each answer it
// would refuse without is put in for the moment, and what the division then
// says decides the next question.
void questionsOf(const FamilyTree& tree, const std::string& key, const std::string& name,
                 const std::string& laterName, statute::PropertyKind firstProperty,
                 std::vector<LawQuestion>& questions) {
    using statute::PropertyKind;
    if (!tree.deathDate) {
        return;
    }
    const statute::DeathDate died = *tree.deathDate;
    if (died < statute::civilCode1926InForce) {
        if (tree.property == PropertyKind::unstated && firstProperty == PropertyKind::unstated) {
            questions.push_back(question(LawQuestionKind::property, key, name, died, key, name));
        }
        return;
    }
    const statute::Refusable<statute::Period> period =
        statute::periodOf(tree.deathDate, PropertyKind::unstated);
    if (!period ||
        (*period != statute::Period::mk743Original && *period != statute::Period::mk743Amended)) {
        return;
    }
    FamilyTree probe = tree;
    probe.art442 = false;
    if (*period == statute::Period::mk743Original) {
        for (const Person* child : paternityUnstated(tree)) {
            questions.push_back(
                question(LawQuestionKind::paternity, key, name, died, child->key(),
                         statute::placedName(child->name, child->path, child->sex, laterName),
                         spokenOf(child->name, child->path, child->sex)));
        }
        for (Person& child : probe.children) {
            if (child.outOfWedlock && child.paternity == statute::Paternity::unstated) {
                child.paternity = statute::Paternity::recognition;
            }
        }
        const statute::Refusable<statute::StatutoryDivision> divided =
            statute::divideByStatute(probe, *period);
        if (!divided && divided.refusal().fault == statute::FamilyFault::spouseChoice) {
            const statute::Spouse* spouse = statute::survivingSpouse(tree);
            questions.push_back(
                question(LawQuestionKind::spouseChoice, key, name, died, spouse->key(),
                         statute::placedName(spouse->name, spouse->path, spouse->sex, laterName),
                         spokenOf(spouse->name, spouse->path, spouse->sex)));
            probe.spouseChoice = statute::SpouseChoice::ownership;
        }
    }
    if (tree.art442) {
        return;
    }
    const statute::Refusable<statute::StatutoryDivision> divided =
        statute::divideByStatute(probe, *period);
    if (divided && !divided->state.isZero()) {
        questions.push_back(question(LawQuestionKind::art442, key, name, died, key, name));
    }
}

// Every family of the tree, its own first, each later deceased's with his
// key and name, at any depth.
void eachFamily(FamilyTree& tree, const std::string& key,
                const std::function<void(FamilyTree&, const std::string&)>& visit) {
    visit(tree, key);
    const std::function<void(Person&)> walk = [&](Person& person) {
        for (FamilyTree& own : person.laterDeath) {
            eachFamily(own, person.key(), visit);
        }
        for (Person& child : person.children) {
            walk(child);
        }
    };
    const auto list = [&](std::vector<Person>& persons) {
        std::for_each(persons.begin(), persons.end(), walk);
    };
    const auto optional = [&](std::optional<Person>& person) {
        if (person) {
            walk(*person);
        }
    };
    for (statute::Spouse& spouse : tree.spouses) {
        for (FamilyTree& own : spouse.laterDeath) {
            eachFamily(own, spouse.key(), visit);
        }
    }
    list(tree.children);
    optional(tree.father);
    optional(tree.mother);
    list(tree.siblings);
    statute::Grandparents& g = tree.grandparents;
    optional(g.paternalGrandfather);
    optional(g.paternalGrandmother);
    list(g.paternalChildren);
    optional(g.maternalGrandfather);
    optional(g.maternalGrandmother);
    list(g.maternalChildren);
}

// What an answer writes: the choice read as its kind's value.
struct Answered {
    std::optional<statute::PropertyKind> property;
    std::optional<statute::SpouseChoice> spouseChoice;
    std::optional<statute::Paternity> paternity;
    std::optional<bool> art442;
};

Answered answered(const LawAnswer& answer) {
    Answered a;
    switch (answer.kind) {
    case LawQuestionKind::property:
        a.property = statute::propertyKindOf(answer.choice);
        break;
    case LawQuestionKind::spouseChoice:
        a.spouseChoice = statute::spouseChoiceOf(answer.choice);
        break;
    case LawQuestionKind::paternity:
        a.paternity = statute::paternityOf(answer.choice);
        break;
    case LawQuestionKind::art442:
        if (answer.choice == "yes" || answer.choice == "no") {
            a.art442 = answer.choice == "yes";
        }
        break;
    }
    return a;
}

} // namespace

std::vector<LawQuestion> lawQuestions(const FamilyTree& tree, std::string_view deceasedName) {
    std::vector<LawQuestion> questions;
    const std::string name = tree.name.empty() ? std::string(deceasedName) : tree.name;
    questionsOf(tree, tree.id, name, {}, statute::PropertyKind::unstated, questions);
    const statute::Refusable<std::vector<statute::LaterDeath>> deaths =
        statute::laterDeathsOf(tree);
    if (deaths) {
        for (const statute::LaterDeath& death : *deaths) {
            questionsOf(*death.family, death.key,
                        statute::placedName(death.name, death.path, death.family->sex), death.name,
                        tree.property, questions);
        }
    }
    return questions;
}

void applyLawAnswers(FamilyTree& tree, std::span<const LawAnswer> answers) {
    eachFamily(tree, tree.id, [&](FamilyTree& family, const std::string& key) {
        for (const LawAnswer& answer : answers) {
            if (answer.deceasedKey != key) {
                continue;
            }
            const Answered a = answered(answer);
            if (a.property) {
                family.property = *a.property;
            }
            if (a.spouseChoice) {
                family.spouseChoice = *a.spouseChoice;
            }
            if (a.art442) {
                family.art442 = *a.art442;
            }
            if (a.paternity) {
                for (Person& child : family.children) {
                    if (child.key() == answer.personKey) {
                        child.paternity = *a.paternity;
                    }
                }
            }
        }
    });
}

void applyLawAnswers(statute::PeopleDocument& document, std::span<const LawAnswer> answers) {
    for (const LawAnswer& answer : answers) {
        const std::string& deceased =
            answer.deceasedKey.empty() ? document.deceased : answer.deceasedKey;
        const Answered a = answered(answer);
        for (statute::PersonRecord& record : document.people.persons) {
            if (record.id != deceased) {
                continue;
            }
            if (a.property) {
                record.property = *a.property;
            }
            if (a.spouseChoice) {
                record.spouseChoice = *a.spouseChoice;
            }
            if (a.art442) {
                record.art442 = *a.art442;
            }
        }
        if (!a.paternity) {
            continue;
        }
        for (statute::FamilyUnion& u : document.people.unions) {
            if (std::find(u.partners.begin(), u.partners.end(), deceased) == u.partners.end()) {
                continue;
            }
            for (statute::UnionChild& child : u.children) {
                if (child.id == answer.personKey) {
                    child.paternity = *a.paternity;
                }
            }
        }
    }
}

std::vector<LawAnswer> lawAnswersOf(const FamilyTree& tree) {
    std::vector<LawAnswer> answers;
    FamilyTree copy = tree;
    eachFamily(copy, copy.id, [&](FamilyTree& family, const std::string& key) {
        if (family.property != statute::PropertyKind::unstated) {
            answers.push_back({LawQuestionKind::property, key, key,
                               std::string(statute::propertyKindKey(family.property))});
        }
        if (family.spouseChoice != statute::SpouseChoice::unstated) {
            answers.push_back({LawQuestionKind::spouseChoice,
                               key,
                               {},
                               std::string(statute::spouseChoiceKey(family.spouseChoice))});
        }
        if (family.art442) {
            answers.push_back({LawQuestionKind::art442, key, key, *family.art442 ? "yes" : "no"});
        }
        for (const Person& child : family.children) {
            if (child.paternity != statute::Paternity::unstated) {
                answers.push_back({LawQuestionKind::paternity, key, child.key(),
                                   std::string(statute::paternityKey(child.paternity))});
            }
        }
    });
    return answers;
}

} // namespace harzel::family

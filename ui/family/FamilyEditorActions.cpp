// SPDX-License-Identifier: GPL-3.0-or-later
// The family editor's actions: each adds one person to the marked one with
// the union that makes his place, as a genealogy program joins a person to
// a family: a spouse, a union of the two; a child, of the marked person's
// last union; a parent or a sibling, through the union he is a child of,
// made when there is none.
#include "FamilyEditor.h"
#include "PeopleModel.h"

#include <QLineEdit>
#include <QTreeView>
#include <algorithm>

using harzel::statute::FamilyUnion;
using harzel::statute::PersonRecord;
using harzel::statute::Sex;

namespace {

Sex opposite(Sex sex) {
    switch (sex) {
    case Sex::male:
        return Sex::female;
    case Sex::female:
        return Sex::male;
    case Sex::unknown:
        break;
    }
    return Sex::unknown;
}

bool holds(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

} // namespace

int FamilyEditor::parentUnion(int row) const {
    if (row < 0) {
        return -1;
    }
    const std::string& id = model->person(row).id;
    const auto& unions = model->document().people.unions;
    int adopted = -1;
    for (std::size_t u = 0; u < unions.size(); ++u) {
        for (const auto& child : unions[u].children) {
            if (child.id == id) {
                if (!child.adopted) {
                    return static_cast<int>(u);
                }
                adopted = static_cast<int>(u);
            }
        }
    }
    return adopted;
}

int FamilyEditor::spouseUnion(int row) const {
    if (row < 0) {
        return -1;
    }
    const std::string& id = model->person(row).id;
    const auto& unions = model->document().people.unions;
    int found = -1;
    for (std::size_t u = 0; u < unions.size(); ++u) {
        if (unions[u].partners.size() == 2 && holds(unions[u].partners, id)) {
            if (found >= 0) {
                return -1;
            }
            found = static_cast<int>(u);
        }
    }
    return found;
}

void FamilyEditor::addJoined(
    Sex sex, const std::function<void(std::vector<FamilyUnion>&, const std::string&)>& join) {
    if (currentRow() < 0 || readOnly_) {
        return;
    }
    PersonRecord person;
    person.id = model->freshId();
    person.sex = sex;
    const int row = model->addPerson(person, join);
    select(row);
    personView->scrollTo(model->index(row, 0));
    nameEdit->setFocus(Qt::OtherFocusReason);
}

void FamilyEditor::addSpouse() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const PersonRecord& marked = model->person(row);
    const std::string partner = marked.id;
    addJoined(opposite(marked.sex),
              [partner](std::vector<FamilyUnion>& unions, const std::string& id) {
                  unions.push_back({{partner, id}, {}, {}, {}});
              });
}

void FamilyEditor::addChild() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const std::string parent = model->person(row).id;
    addJoined(Sex::unknown, [parent](std::vector<FamilyUnion>& unions, const std::string& id) {
        // The child of his last union: of the spouse added last, else of
        // him alone (the other parent unknown).
        for (auto u = unions.rbegin(); u != unions.rend(); ++u) {
            if (holds(u->partners, parent)) {
                u->children.push_back({id, false});
                return;
            }
        }
        unions.push_back({{parent}, {{id, false}}, {}, {}});
    });
}

void FamilyEditor::addParent() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const int parents = parentUnion(row);
    Sex sex = Sex::male; // the father first, as a family is told
    if (parents >= 0) {
        const auto& partners =
            model->document().people.unions[static_cast<std::size_t>(parents)].partners;
        if (partners.size() >= 2) {
            return;
        }
        if (const int other = partners.size() == 1 ? model->rowOf(partners.front()) : -1;
            other >= 0) {
            sex = opposite(model->person(other).sex);
            if (sex == Sex::unknown) {
                sex = Sex::male;
            }
        }
    }
    const std::string child = model->person(row).id;
    addJoined(sex, [parents, child](std::vector<FamilyUnion>& unions, const std::string& id) {
        if (parents >= 0) {
            unions[static_cast<std::size_t>(parents)].partners.push_back(id);
        } else {
            unions.push_back({{id}, {{child, false}}, {}, {}});
        }
    });
}

void FamilyEditor::addSibling() {
    const int row = currentRow();
    if (row < 0) {
        return;
    }
    const int parents = parentUnion(row);
    const std::string sibling = model->person(row).id;
    addJoined(Sex::unknown,
              [parents, sibling](std::vector<FamilyUnion>& unions, const std::string& id) {
                  if (parents >= 0) {
                      unions[static_cast<std::size_t>(parents)].children.push_back({id, false});
                  } else {
                      // Children of parents nobody entered: a union without partners.
                      unions.push_back({{}, {{sibling, false}, {id, false}}, {}, {}});
                  }
              });
}

void FamilyEditor::removePerson() {
    const int row = currentRow();
    if (row < 0 || readOnly_ || model->person(row).id == model->document().deceased) {
        return;
    }
    model->removePerson(row);
    select(std::min(row, model->rowCount() - 1));
}

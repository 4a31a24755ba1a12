// SPDX-License-Identifier: GPL-3.0-or-later
// Estates the window tests divide, with the reports the user must see.
#pragma once

#include "WindowDriver.h"

#include <QString>

// A wife, two sons, a daughter, the father and the mother.
inline void typeFamilyWithSons(WindowDriver& user) {
    user.type(QStringLiteral("Editze"), QStringLiteral("1"));
    user.type(QStringLiteral("Edito"), QStringLiteral("2"));
    user.type(QStringLiteral("Editk"), QStringLiteral("1"));
    user.type(QStringLiteral("Editb"), QStringLiteral("1"));
    user.type(QStringLiteral("Edita"), QStringLiteral("1"));
}

inline const QString familyWithSonsReport = QStringLiteral("1  tane  ZEVCE              15/120\r\n"
                                                           "1  tane  BABA              20/120\r\n"
                                                           "1  tane  ANA              20/120\r\n"
                                                           "ASABELER\r\n"
                                                           "2  tane  OGLU  -  herbiri  26/120\r\n"
                                                           "1  tane  KIZI              13/120\r\n");

// The husband alone, with two paternal uncles or one son of a full brother.
inline const QString husbandAndTwoUnclesReport =
    QStringLiteral("1  tane  ZEVC              2/4\r\n"
                   "ASABELER\r\n"
                   "2  tane  AMCA  -  herbiri  1/4\r\n");

inline const QString husbandAndNephewReport =
    QStringLiteral("1  tane  ZEVC              1/2\r\n"
                   "ASABELER\r\n"
                   "1  tane  ERKEK KARDESIN OGLU              1/2\r\n");

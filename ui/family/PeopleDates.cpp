// SPDX-License-Identifier: GPL-3.0-or-later
#include "PeopleDates.h"

#include "harzel/DateCheck.h"

#include <QDate>
#include <QRegularExpression>

using harzel::statute::FamilyDate;

namespace {

QString textOf(const std::string& text) {
    return QString::fromStdString(text);
}

} // namespace

QString shownDate(const std::optional<FamilyDate>& date) {
    if (!date || !date->known) {
        return {};
    }
    QString text = textOf(date->text);
    static const QRegularExpression iso(
        QStringLiteral("^(~?)(\\d{4})(?:-(\\d{2}))?(?:-(\\d{2}))?$"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    QString shown = match.captured(2);
    if (match.hasCaptured(3) && !match.captured(3).isEmpty()) {
        shown = match.captured(3) + QLatin1Char('.') + shown;
    }
    if (match.hasCaptured(4) && !match.captured(4).isEmpty()) {
        shown = match.captured(4) + QLatin1Char('.') + shown;
    }
    return match.captured(1) + shown;
}

namespace {

struct TypedDate {
    bool approximate = false;
    int year = 0;
    int month = 0; // 0: not typed
    int day = 0;
};

std::optional<TypedDate> readTyped(QString typed) {
    static const QRegularExpression form(
        QStringLiteral("^(~?)\\s*(?:(?:(\\d{1,2})\\.)?(\\d{1,2})\\.)?(\\d{4})$"));
    const QRegularExpressionMatch match = form.match(typed.trimmed());
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    TypedDate date;
    date.approximate = !match.captured(1).isEmpty();
    date.day = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    date.month = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    date.year = match.captured(4).toInt();
    return date;
}

} // namespace

std::optional<FamilyDate> typedFamilyDate(const QString& typed) {
    if (typed.trimmed().isEmpty()) {
        return std::nullopt;
    }
    FamilyDate date;
    const std::optional<TypedDate> read = readTyped(typed);
    if (!read) {
        date.text = typed.trimmed().toStdString();
        return date;
    }
    date.approximate = read->approximate;
    QString text = (read->approximate ? QStringLiteral("~") : QString()) +
                   QStringLiteral("%1").arg(read->year, 4, 10, QLatin1Char('0'));
    if (read->month != 0) {
        text += QStringLiteral("-%1").arg(read->month, 2, 10, QLatin1Char('0'));
    }
    if (read->day != 0) {
        text += QStringLiteral("-%1").arg(read->day, 2, 10, QLatin1Char('0'));
    }
    date.text = text.toStdString();
    // The bounds are the engine's to read from the text; an exact day is
    // its own bounds.
    date.earliest = {read->year, read->month == 0 ? 1 : read->month,
                     read->day == 0 ? 1 : read->day};
    date.latest = date.earliest;
    return date;
}

QString typedDateProblem(const QString& typed, const QString& what, bool past) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    const std::optional<TypedDate> read = readTyped(trimmed);
    if (!read) {
        return QStringLiteral("%1 gg.aa.yyyy, aa.yyyy ya da yyyy biçiminde girilmelidir "
                              "(yaklaşık bir tarihin önüne ~): '%2'")
            .arg(what, trimmed);
    }
    const harzel::statute::DeathDate first{read->year, read->month == 0 ? 1 : read->month,
                                           read->day == 0 ? 1 : read->day};
    if (read->year < 1 || first.month > 12 || !harzel::statute::dateExists(first)) {
        return textOf(harzel::statute::missingDateText(first));
    }
    // A death is a thing of the past: a date after today is a slip.
    if (past && QDate(first.year, first.month, first.day) > QDate::currentDate()) {
        return QStringLiteral("%1 bugünden sonra olamaz: '%2'").arg(what, trimmed);
    }
    return {};
}

#include "schedule/lump_sum_paste.h"

#include <QStringList>

namespace plimsa {

namespace {

// The first separator that stands in the line: a tab before a semicolon before a comma, so that
// an amount grouped with commas stays whole after a tab or a semicolon. A place is never written
// with a comma, so the first comma ends it.
qsizetype separatorIn(const QString& line, const FormatSettings& settings) {
    for (const QChar separator : {QChar(u'\t'), QChar(u';')}) {
        if (const qsizetype at = line.indexOf(separator); at >= 0) {
            return at;
        }
    }
    return settings.decimalSeparator == "," ? -1 : line.indexOf(QLatin1Char(','));
}

}  // namespace

std::vector<PastedLine> pastedLines(const QString& text, const FormatSettings& settings) {
    std::vector<PastedLine> lines;
    const QStringList texts = QString(text)
                                  .replace(QLatin1String("\r\n"), QLatin1String("\n"))
                                  .replace(QLatin1Char('\r'), QLatin1Char('\n'))
                                  .split(QLatin1Char('\n'));
    for (const QString& line : texts) {
        if (line.trimmed().isEmpty()) {
            continue;
        }
        const qsizetype separator = separatorIn(line, settings);
        if (separator < 0) {
            lines.push_back({line.trimmed(), {}, false});
            continue;
        }
        QString amount = line.mid(separator + 1);
        // A spreadsheet's further columns (a note) are not the amount's; after a comma a
        // further comma is the amount's grouping.
        const QChar apart = line.at(separator);
        if (const qsizetype further = amount.indexOf(apart);
            apart != QLatin1Char(',') && further >= 0) {
            amount.truncate(further);
        }
        lines.push_back({line.left(separator).trimmed(), amount.trimmed(), true});
    }
    return lines;
}

bool isListPaste(const QString& text) {
    return text.contains(QLatin1Char('\t')) || text.trimmed().contains(QLatin1Char('\n')) ||
           text.trimmed().contains(QLatin1Char('\r'));
}

}  // namespace plimsa

/*
 * Turns the summary and the model's header and row texts into one HTML string, which a
 * QTextDocument then lays out and paints on the caller's printer. The printer must be configured
 * beforehand, and the whole schedule is in memory at once, so the cost grows with the rows.
 */
#include "app/schedule_print.h"

#include <QPrinter>
#include <QTextDocument>

#include "app/schedule_model.h"

namespace plimsa {

namespace {

// One table row; numbers and amounts line up on the right.
QString cells(const QStringList& texts, const char* tag) {
    QString row = QStringLiteral("<tr>");
    for (const QString& text : texts) {
        // Both texts go into one arg call: chained calls would take a "%1" inside a cell's text
        // for a placeholder.
        row += QStringLiteral("<%1 align=\"right\">%2</%1>")
                   .arg(QLatin1String(tag), text.toHtmlEscaped());
    }
    return row + QStringLiteral("</tr>");
}

}  // namespace

void printSchedule(QPrinter& printer, const QString& summary, const ScheduleModel& model) {
    QString html = QStringLiteral("<h2>%1</h2><p>%2</p>")
                       .arg(QTextDocument::tr("Payment schedule"), summary.toHtmlEscaped());
    // thead repeats on every page.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\"><thead>");
    html += cells(model.headers(), "th");
    html += QStringLiteral("</thead><tbody>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += cells(model.rowTexts(row), "td");
    }
    html += QStringLiteral("</tbody></table>");

    QTextDocument document;
    document.setHtml(html);
    // The document has no page size of its own, so print paginates it to the printer's page.
    document.print(&printer);
}

}  // namespace plimsa

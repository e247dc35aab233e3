#include "schedule/schedule_print.h"

#include <QImage>
#include <QPalette>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"

namespace plimsa {

namespace {

// The chart's width on paper, in the document's units.
constexpr int kChartWidth = 480;

// One table row. The cells line up as the window's table lines up their column: numbers and
// amounts on the right, dates and ranges on the left; the headers are centred, as the window's
// header centres them.
QString tableRow(const ScheduleModel& model, const QStringList& texts, bool headers) {
    const QLatin1String tag(headers ? "th" : "td");
    QString row = QStringLiteral("<tr>");
    for (int column = 0; column < texts.size(); ++column) {
        const bool left = (model.alignment(column) & Qt::AlignLeft) != 0;
        const QLatin1String align(headers ? "center" : left ? "left" : "right");
        row += QStringLiteral("<%1 align=\"%2\">%3</%1>")
                   .arg(tag, align, texts[column].toHtmlEscaped());
    }
    return row + QStringLiteral("</tr>");
}

// The chart as it would show on a light desktop, drawn at three times its size in points so that
// it stays sharp at a printer's resolution.
QImage chartForPaper(const Schedule& schedule, const FormatSettings& settings) {
    ScheduleChart chart(settings);
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    paper.setColor(QPalette::Mid, QColor(0xa0, 0xa0, 0xa0));
    paper.setColor(QPalette::Highlight, QColor(0x30, 0x8c, 0xc6));
    chart.setPalette(paper);
    chart.setSchedule(&schedule);
    chart.resize(kChartWidth, kChartWidth / 2);
    constexpr int kSharpness = 3;
    QImage image(chart.size() * kSharpness, QImage::Format_RGB32);
    image.setDevicePixelRatio(kSharpness);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
}

}  // namespace

void printSchedule(QPrinter& printer, const QString& summary, const ScheduleModel& model,
                   const FormatSettings& settings) {
    QTextDocument document;
    const QUrl chart(QStringLiteral("schedule://chart"));
    document.addResource(QTextDocument::ImageResource, chart,
                         chartForPaper(*model.schedule(), settings));
    QString html =
        QStringLiteral("<h2>%1</h2><p>%2</p><p><img src=\"%3\" width=\"%4\"></p>")
            .arg(QTextDocument::tr("Payment schedule"), summary.toHtmlEscaped(), chart.toString())
            .arg(kChartWidth);
    // thead repeats on every page.
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"0\"><thead>");
    html += tableRow(model, model.headers(), true);
    html += QStringLiteral("</thead><tbody>");
    for (int row = 0; row < model.rowCount(); ++row) {
        html += tableRow(model, model.rowTexts(row), false);
    }
    html += QStringLiteral("</tbody></table>");

    document.setHtml(html);
    document.print(&printer);
}

}  // namespace plimsa

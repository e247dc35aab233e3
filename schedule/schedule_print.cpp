#include "schedule/schedule_print.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <algorithm>

#include "calc/schedule_columns.h"
#include "platform/message_text.h"
#include "schedule/printed_table.h"
#include "schedule/schedule_chart.h"
#include "schedule/schedule_model.h"
#include "schedule/schedule_text.h"

namespace plimsa {

namespace {

// The chart's size on paper: five inches wide, as on a 96 dpi screen at 480 pixels.
constexpr int kChartWidthPixels = 480;
constexpr int kScreenDpi = 96;

// The chart as it would show on a light desktop, drawn at three times its size in pixels so that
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
    chart.resize(kChartWidthPixels, kChartWidthPixels / 2);
    constexpr int kSharpness = 3;
    QImage image(chart.size() * kSharpness, QImage::Format_RGB32);
    image.setDevicePixelRatio(kSharpness);
    image.fill(Qt::white);
    chart.render(&image);
    return image;
}

// The totals under the columns that add up, "Total" in the first.
QStringList totalTexts(const ScheduleModel& model, const FormatSettings& settings) {
    const Schedule& schedule = *model.schedule();
    QStringList texts;
    for (const ScheduleColumn& column : scheduleColumns(schedule, model.view())) {
        texts.append(column.total != nullptr ? currencyText(schedule.totals.*column.total, settings)
                                             : QString());
    }
    texts.front() = messageText(messages::kTotalsLine);
    return texts;
}

// The pages of one printout, planned before the first is drawn so that each can say how many
// there are: the first opens with the title, the summary and the chart, and every page holds as
// many lines of the table as fit above its foot.
class Printout {
  public:
    Printout(QPrinter& printer, QString title, QString summary, const ScheduleModel& model,
             const FormatSettings& settings)
        : model_(model),
          settings_(settings),
          title_(std::move(title)),
          summary_(std::move(summary)),
          page_(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
          font_(QGuiApplication::font(), &printer),
          heading_(font_),
          table_(model, totalTexts(model, settings), font_, printer, page_.width()) {
        heading_.setBold(true);
        heading_.setPointSizeF(font_.pointSizeF() * 3 / 2);
        const int chartWidth =
            std::min(page_.width(), kChartWidthPixels * printer.resolution() / kScreenDpi);
        chart_ = QRect(0, 0, chartWidth, chartWidth / 2);
        const int gap = table_.rowHeight();
        titleHeight_ = QFontMetrics(heading_, &printer).boundingRect(page_, kWrap, title_).height();
        summaryHeight_ =
            QFontMetrics(font_, &printer).boundingRect(page_, kWrap, summary_).height();
        chart_.moveTop(titleHeight_ + gap + summaryHeight_ + gap);
        const int tableHeight = page_.height() - table_.rowHeight() * 3 / 2;  // above the foot
        firstPageLines_ =
            std::max(0, (tableHeight - chart_.bottom() - gap) / table_.rowHeight() - 1);
        linesPerPage_ = std::max(1, tableHeight / table_.rowHeight() - 1);
        const int later = std::max(0, table_.lineCount() - firstPageLines_);
        pageCount_ = 1 + (later + linesPerPage_ - 1) / linesPerPage_;
    }

    int pageCount() const { return pageCount_; }

    void drawPage(QPainter& painter, int page) const {
        int top = 0;
        int line = 0;
        int lines = firstPageLines_;
        if (page == 0) {
            drawOpening(painter);
            top = chart_.bottom() + table_.rowHeight();
        } else {
            line = firstPageLines_ + (page - 1) * linesPerPage_;
            lines = linesPerPage_;
        }
        const int end = std::min(line + lines, table_.lineCount());
        if (line < end) {
            table_.drawHeader(painter, top);
        }
        for (; line < end; ++line) {
            top += table_.rowHeight();
            table_.drawLine(painter, top, line);
        }
        painter.setFont(font_);
        const QRect foot(0, page_.bottom() - table_.rowHeight(), page_.width(), table_.rowHeight());
        painter.drawText(foot, Qt::AlignRight | Qt::AlignBottom,
                         QCoreApplication::translate("plimsa::SchedulePrint", "Page %1 of %2")
                             .arg(page + 1)
                             .arg(pageCount_));
    }

  private:
    static constexpr int kWrap = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

    void drawOpening(QPainter& painter) const {
        painter.setFont(heading_);
        painter.drawText(page_, kWrap, title_);
        painter.setFont(font_);
        painter.drawText(page_.adjusted(0, titleHeight_ + table_.rowHeight(), 0, 0), kWrap,
                         summary_);
        painter.drawImage(chart_, chartForPaper(*model_.schedule(), settings_));
    }

    const ScheduleModel& model_;
    const FormatSettings& settings_;
    QString title_;
    QString summary_;
    QRect page_;  // where the painter may draw, from (0, 0)
    QFont font_;
    QFont heading_;
    PrintedTable table_;
    QRect chart_;
    int titleHeight_ = 0;
    int summaryHeight_ = 0;
    int firstPageLines_ = 0;
    int linesPerPage_ = 1;
    int pageCount_ = 1;
};

}  // namespace

PrintResult printSchedule(QPrinter& printer, const QString& summary, const ScheduleModel& model,
                          const FormatSettings& settings, const PrintProgress& progress) {
    const QString title = QCoreApplication::translate("plimsa::SchedulePrint", "Payment schedule");
    if (printer.docName().isEmpty()) {
        printer.setDocName(title);
    }
    const Printout printout(printer, title, summary, model, settings);
    const int pages = printout.pageCount();
    const auto goOn = [&progress, pages](int printed) {
        return !progress || progress(printed, pages);
    };
    if (!goOn(0)) {
        return PrintResult::Cancelled;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        return PrintResult::Failed;
    }
    for (int page = 0; page < pages; ++page) {
        if (page > 0 && !printer.newPage()) {
            painter.end();
            return PrintResult::Failed;
        }
        printout.drawPage(painter, page);
        if (!goOn(page + 1) && page + 1 < pages) {
            printer.abort();
            painter.end();
            return PrintResult::Cancelled;
        }
    }
    return painter.end() ? PrintResult::Printed : PrintResult::Failed;
}

}  // namespace plimsa

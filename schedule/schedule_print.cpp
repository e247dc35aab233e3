#include "schedule/schedule_print.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QPrinter>
#include <algorithm>
#include <utility>
#include <vector>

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
    QStringList texts;
    for (const std::string& cell :
         totalsLine(*model.schedule(), model.view(),
                    [&settings](Cents cents) { return centsFormat(cents, settings); })) {
        texts.append(QString::fromStdString(cell));
    }
    return texts;
}

// The pages of one printout, planned before the first is drawn so that each can say how many
// there are. The opening (the title, the summary, the plan and its savings, the chart) runs down
// the first page, and on to the next where a part of it no longer fits; the table follows it,
// each page holding as many of its lines as fit above the page's foot.
class Printout {
  public:
    Printout(QPrinter& printer, const QString& title, const PrintedIntroduction& introduction,
             const ScheduleModel& model, const FormatSettings& settings)
        : model_(model),
          settings_(settings),
          page_(QPoint(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size()),
          font_(QGuiApplication::font(), &printer),
          heading_(font_),
          table_(model, totalTexts(model, settings), font_, printer, page_.width()),
          tableHeight_(page_.height() - table_.rowHeight() * 3 / 2) {  // above the foot
        heading_.setBold(true);
        heading_.setPointSizeF(font_.pointSizeF() * 3 / 2);
        const int gap = table_.rowHeight();
        placeText(printer, title, true, 0);
        placeText(printer, introduction.summary, false, gap);
        // The plan's lines together, as one paragraph of lines.
        for (qsizetype line = 0; line < introduction.plan.size(); ++line) {
            placeText(printer, introduction.plan.at(line), false, line == 0 ? gap : 0);
        }
        placeText(printer, introduction.savings, false, gap);
        const int chartWidth =
            std::min(page_.width(), kChartWidthPixels * printer.resolution() / kScreenDpi);
        place(Block{.chart = true, .rect = QRect(0, 0, chartWidth, chartWidth / 2)}, gap);

        tableTop_ = openingBottom_ + gap;
        firstPageLines_ = std::max(0, (tableHeight_ - tableTop_) / table_.rowHeight() - 1);
        linesPerPage_ = std::max(1, tableHeight_ / table_.rowHeight() - 1);
        const int later = std::max(0, table_.lineCount() - firstPageLines_);
        pageCount_ = openingPages_ + (later + linesPerPage_ - 1) / linesPerPage_;
    }

    int pageCount() const { return pageCount_; }

    void drawPage(QPainter& painter, int page) const {
        drawOpening(painter, page);
        const int tablePage = openingPages_ - 1;  // where the opening ends and the table begins
        if (page >= tablePage) {
            int top = 0;
            int line = 0;
            int lines = firstPageLines_;
            if (page == tablePage) {
                top = tableTop_;
            } else {
                line = firstPageLines_ + (page - tablePage - 1) * linesPerPage_;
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

    // A part of the opening: a paragraph of text, or the chart.
    struct Block {
        QString text{};
        bool heading = false;
        bool chart = false;
        int page = 0;
        QRect rect{};
    };

    void placeText(QPrinter& printer, const QString& text, bool heading, int gapBefore) {
        if (text.isEmpty()) {
            return;
        }
        const QFontMetrics metrics(heading ? heading_ : font_, &printer);
        place(
            Block{
                .text = text, .heading = heading, .rect = metrics.boundingRect(page_, kWrap, text)},
            gapBefore);
    }

    // Below the block placed before, `gapBefore` under it; at the top of the next page where it
    // would reach into the table's foot. A page's first block has no gap above it.
    void place(Block block, int gapBefore) {
        int top = openingBottom_ > 0 ? openingBottom_ + gapBefore : 0;
        if (top > 0 && top + block.rect.height() > tableHeight_) {
            ++openingPages_;
            top = 0;
        }
        block.page = openingPages_ - 1;
        block.rect =
            QRect(0, top, block.chart ? block.rect.width() : page_.width(), block.rect.height());
        openingBottom_ = top + block.rect.height();
        opening_.push_back(std::move(block));
    }

    void drawOpening(QPainter& painter, int page) const {
        for (const Block& block : opening_) {
            if (block.page != page) {
                continue;
            }
            if (block.chart) {
                painter.drawImage(block.rect, chartForPaper(*model_.schedule(), settings_));
            } else {
                painter.setFont(block.heading ? heading_ : font_);
                painter.drawText(block.rect, kWrap, block.text);
            }
        }
    }

    const ScheduleModel& model_;
    const FormatSettings& settings_;
    QRect page_;  // where the painter may draw, from (0, 0)
    QFont font_;
    QFont heading_;
    PrintedTable table_;
    int tableHeight_ = 0;  // the height the opening and the table may fill on a page
    std::vector<Block> opening_;
    int openingPages_ = 1;
    int openingBottom_ = 0;  // below the opening's last block, on its last page
    int tableTop_ = 0;
    int firstPageLines_ = 0;
    int linesPerPage_ = 1;
    int pageCount_ = 1;
};

}  // namespace

PrintResult printSchedule(QPrinter& printer, const PrintedIntroduction& introduction,
                          const ScheduleModel& model, const FormatSettings& settings,
                          const PrintProgress& progress) {
    const QString title = QCoreApplication::translate("plimsa::SchedulePrint", "Payment schedule");
    if (printer.docName().isEmpty()) {
        printer.setDocName(title);
    }
    const Printout printout(printer, title, introduction, model, settings);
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
        if (printer.printerState() == QPrinter::Error) {
            painter.end();
            return PrintResult::Failed;
        }
        if (!goOn(page + 1) && page + 1 < pages) {
            printer.abort();
            painter.end();
            return PrintResult::Cancelled;
        }
    }
    return painter.end() && printer.printerState() != QPrinter::Error ? PrintResult::Printed
                                                                      : PrintResult::Failed;
}

}  // namespace plimsa

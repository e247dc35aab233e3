#include "schedule/csv_file_name.h"

#include <QFileInfo>

namespace plimsa {

QString csvFileName(const QString& typed) {
    if (typed.isEmpty() || !QFileInfo(typed).suffix().isEmpty()) {
        return typed;
    }
    // "loan." ends in the dot that would have come before a suffix.
    return typed +
           (typed.endsWith(QLatin1Char('.')) ? QStringLiteral("csv") : QStringLiteral(".csv"));
}

}  // namespace plimsa

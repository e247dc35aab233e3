/*
 * Turns a field's text into a double, with an empty reading and a raised Exception both ending as
 * no value, including one raised while narrowing to double.
 */
#include "calc/field_value.h"

#include "calc/display_formats.h"
#include "calc/errors.h"

namespace plimsa {

std::optional<double> fieldValue(Field field, std::string_view text,
                                 const FormatSettings& settings) {
    try {
        const auto value =
            field == Field::Years ? plainReading(text, settings) : strippedReading(text, settings);
        if (!value) {
            return std::nullopt;
        }
        return toStoredDouble(*value);
    } catch (const Exception&) {
        return std::nullopt;
    }
}

}  // namespace plimsa

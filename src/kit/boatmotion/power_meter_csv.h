#pragma once
// The rows of a power meter's CSV export: a header line, then "time,?,power,?,heart rate,...".
// Lines end at "\n" with one trailing "\r" stripped (files written with CRLF read the same);
// the header is dropped. Field 0 is the time of day "HH:mm:ss" in three whole pieces (hours
// 0-23, minutes and seconds 0-59); a row whose time does not read so, or that has fewer than 5
// fields, is skipped. Power (field 2) and heart rate (field 4) are decimal numbers over the
// whole field, else 0; the heart rate is truncated to a whole number, 0 when outside int.
#include <string_view>
#include <vector>

namespace gt::boatmotion {

struct PowerMeterRow {
    int hour = 0;
    int minute = 0;
    int second = 0;
    double power = 0;
    int hr = 0;
    bool operator==(const PowerMeterRow&) const = default;

    int secondsOfDay() const { return hour * 3600 + minute * 60 + second; }
};

std::vector<PowerMeterRow> parsePowerMeterCsv(std::string_view text);

// One line's fields split at commas (a line always has at least one field).
std::vector<std::string_view> csvFields(std::string_view line);

}  // namespace gt::boatmotion

#pragma once
// The sprint test as a boat-motion session of layout 3 (smartAlldata_v3): the detected records
// with their interval numbers, the recording's heart samples, the GPS track as the start and
// end points cut it, and the test's date, athlete and weight ("test", no location, paddle 0).
//
// It is saved as "<athlete>_Sprint.bms", the name the test import looks for beside the test's
// analysis file.
#include <QString>
#include <filesystem>
#include <string>
#include <vector>

#include "core/expected.h"
#include "core/guarded_rewrite.h"
#include "records/sensors/boat_motion_session.h"

namespace gt::boatmotion {

smartAlldata_v3 sprintTestSession(const std::string& athlete, double testDate, double weight,
                                  std::vector<smartBMdata_v3> records, std::vector<heartmotiondata> heart,
                                  std::vector<gpsrawdata> gps);

// The name a save panel proposes: the athlete's name made safe, "_Sprint.bms".
QString sprintSessionFileName(const QString& athlete);
// The report's: "<athlete>_report.pdf".
QString sprintReportFileName(const QString& athlete);

// Encodes and writes as the chosen file, atomically and only over that file as it was chosen
// (writeChosenFile); the reason when either fails.
Expected<void, std::string> writeSprintTestSession(const ChosenFile& file, const smartAlldata_v3& session);

}  // namespace gt::boatmotion

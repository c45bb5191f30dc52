/*
 * Fills one row of the session index, moving each string, list and byte array into its field, so
 * arguments given as temporaries are not copied.
 */
#include "records/sessions/eventdata.h"

#include <utility>

namespace gt {

// Several neighbouring parameters share a type (session_ to phase_, realpen_ and realpos_, course_
// and results_), so swapped arguments still compile. The lengths of the per-run lists are not
// compared here. The initializers follow the declaration order, which is the order the members are
// built in.
eventdata::eventdata(QUrl fileurl_, double date_, QString water_, QString locationplace_, QString comments_,
                     QStringList sessiontags_, bool hasboatmotion_, bool hasfixcams_, QString session_,
                     QString event_, QString techniquetype_, QString phase_, QStringList athletes_,
                     std::vector<QStringList> tags_, std::vector<double> realtimes_,
                     std::vector<std::int64_t> realpen_, std::vector<std::int64_t> realpos_,
                     std::int64_t gates_, QString cat_, QByteArray course_, QByteArray results_,
                     QString watched_)
    : fileurl(std::move(fileurl_)),
      date(date_),
      water(std::move(water_)),
      locationplace(std::move(locationplace_)),
      comments(std::move(comments_)),
      sessiontags(std::move(sessiontags_)),
      hasboatmotion(hasboatmotion_),
      hasfixcams(hasfixcams_),
      event(std::move(event_)),
      techniquetype(std::move(techniquetype_)),
      athletes(std::move(athletes_)),
      tags(std::move(tags_)),
      realtimes(std::move(realtimes_)),
      realpen(std::move(realpen_)),
      realpos(std::move(realpos_)),
      gates(gates_),
      phase(std::move(phase_)),
      session(std::move(session_)),
      cat(std::move(cat_)),
      course(std::move(course_)),
      results(std::move(results_)),
      watched(std::move(watched_)) {}

}  // namespace gt

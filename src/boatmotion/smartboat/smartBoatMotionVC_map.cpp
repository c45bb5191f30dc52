#include "boatmotion/smartboat/smartBoatMotionVC.h"

namespace gt::boatmotion {

void smartBoatMotionVC::showTrack(const smartAlldata_v4& session) {
    mapView->removeAllOverlays();
    std::vector<map::GeoCoordinate> track;
    track.reserve(session.gps.size());
    for (const gpsrawdata& g : session.gps) track.push_back({g.latitude, g.longitude});
    mapView->addOverlay(map::MapOverlay::polyline(track));
    if (!track.empty()) mapView->setRegion({track.front(), 0.001, 0.001}, true);
}

void smartBoatMotionVC::updateMapMarker() {
    if (mapView->overlays().size() >= 2) mapView->removeLastOverlay();
    if (xAxisSC->selectedSegment() == 0 || selectedAthlete < 0) return;
    const smartAlldata_v4& s = thedatas[static_cast<std::size_t>(selectedAthlete)];
    if (s.gps.empty()) return;
    const int g = nearestGPSIndex(sliderSeconds());
    const gpsrawdata& sample = s.gps[static_cast<std::size_t>(g)];
    mapView->addOverlay(map::MapOverlay::circle({sample.latitude, sample.longitude}, 1));
}

void smartBoatMotionVC::rotbutfunc(int tag) {
    if (xAxisSC->selectedSegment() == 0) return;
    if (tag < 0 || tag >= static_cast<int>(rotationofAthlete.size())) return;
    if (mapView->overlays().size() >= 2) mapView->removeLastOverlay();
    mapView->addOverlay(map::MapOverlay::circle(rotationofAthlete[static_cast<std::size_t>(tag)].loca, 1));
}

}  // namespace gt::boatmotion

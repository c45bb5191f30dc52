// Any bytes given to the keyed-archive reader either decode into a value no deeper than the
// limit, or are refused with a reason; the checked view then reads every position of each
// layout without fault.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "formats/legacy/legacy_archives.h"
#include "formats/legacy/legacy_split_archive.h"

namespace {

using gt::legacy::ArchivedValue;

// Walks at most `budget` values (shared lists are reached once per reference), checking depth.
void walk(const ArchivedValue& v, int depth, long& budget) {
    if (--budget < 0) return;
    if (depth > gt::legacy::maxArchiveNesting) std::abort();
    if (const auto* list = v.list())
        for (const auto& e : *list) walk(e, depth + 1, budget);
    if (const auto* dict = v.dictionary())
        for (const auto& e : *dict) {
            walk(e.key, depth + 1, budget);
            walk(e.value, depth + 1, budget);
        }
    if (const auto* location = v.location())
        for (const auto& f : location->fields) walk(f.value, depth + 1, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto value = gt::legacy::readKeyedArchive(bytes);
    if (!value) {
        if (value.error().message().empty()) std::abort();  // every refusal says why
        return 0;
    }
    long budget = 100000;
    walk(*value, value->list() || value->dictionary() || value->location() ? 1 : 0, budget);

    const auto archive = gt::legacy::LegacySplitArchive::fromRoot(*value);
    if (!archive) return 0;
    for (std::size_t p = 0; p < 45; ++p) {
        (void)archive->texts(p);
        (void)archive->reals(p);
        (void)archive->integers(p);
        (void)archive->mediaTimes(p);
        (void)archive->perRun(p, 3);
        if (const auto e = archive->entry(p, 1)) {
            (void)e->text();
            (void)e->date();
            (void)e->location();
            (void)e->entry(0);
        }
    }
    for (const auto* layout : {&gt::legacy::gkwLayout(), &gt::legacy::gkeLayout(), &gt::legacy::gkpLayout()})
        (void)gt::legacy::checkLayout(*archive, *layout, 42, 11);
    // The records of every kind, and their lists taken both ways.
    const auto race = gt::legacy::readGkwArchive(*archive);
    (void)race.runLabels.all();
    (void)race.realTimes.perRun(3);
    (void)race.videoTimes[0].perRun(2);
    (void)race.sectionComments.perRun(2);
    const auto training = gt::legacy::readGkeArchive(*archive);
    if (training.info && training.info->gateLists) (void)training.info->gateLists->gates.all();
    const auto athletes = gt::legacy::readGkpArchive(*archive);
    (void)athletes.fifties.perRun(2);
    (void)gt::legacy::readGkbArchive(*archive);
    return 0;
}

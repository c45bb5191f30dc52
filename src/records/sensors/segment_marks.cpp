/*
 * Finds the pairs of marking samples and numbers the samples around them. The templates hold the
 * logic once for both sample layouts, and numbersOf walks the result of marksOf, so segmentMarks
 * and segmentNumbers agree on where a mark lies.
 */
#include "records/sensors/segment_marks.h"

namespace gt {

namespace {

template <class Sample>
bool marking(const Sample& s) {
    return s.acceleration.x == 0.0 && s.acceleration.y == 0.0 && s.attitude.roll == 0.0 &&
           s.attitude.yaw == 0.0;
}

template <class Sample>
std::vector<std::size_t> marksOf(const std::vector<Sample>& samples) {
    std::vector<std::size_t> marks;
    // i + 1 < size() also holds up for an empty vector, where size() - 1 would wrap around.
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if (marking(samples[i]) && marking(samples[i + 1])) {
            marks.push_back(i);
            ++i;  // the pair is used up; the next mark starts after it
        }
    }
    return marks;
}

// With m for a marking sample, m m a m m b has marks 0 and 3 and yields 0 0 2 0 0 3; segment 1 is
// then empty.
template <class Sample>
std::vector<std::int64_t> numbersOf(const std::vector<Sample>& samples) {
    std::vector<std::int64_t> numbers(samples.size());
    std::int64_t segment = 1;
    std::size_t i = 0;
    for (const std::size_t mark : marksOf(samples)) {
        for (; i < mark; ++i) numbers[i] = segment;
        // mark + 1 is in range because marksOf reports only complete pairs.
        numbers[mark] = numbers[mark + 1] = segmentOfMark;
        i = mark + 2;
        ++segment;
    }
    for (; i < samples.size(); ++i) numbers[i] = segment;
    return numbers;
}

}  // namespace

bool isMarkingSample(const boatmotionrawdata_v5& sample) {
    return marking(sample);
}
bool isMarkingSample(const boatmotionrawdata& sample) {
    return marking(sample);
}

std::vector<std::size_t> segmentMarks(const std::vector<boatmotionrawdata_v5>& samples) {
    return marksOf(samples);
}
std::vector<std::size_t> segmentMarks(const std::vector<boatmotionrawdata>& samples) {
    return marksOf(samples);
}

std::vector<std::int64_t> segmentNumbers(const std::vector<boatmotionrawdata_v5>& samples) {
    return numbersOf(samples);
}
std::vector<std::int64_t> segmentNumbers(const std::vector<boatmotionrawdata>& samples) {
    return numbersOf(samples);
}

}  // namespace gt

#include "records/RecordFileIndex.h"

#include "records/MissingValue.h"
#include "records/RecordFileIo.h"
#include "records/RecordNumbers.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

// A field that is a whole decimal number (blanks around it allowed) and nothing else.
bool PlainNumber(std::string_view field, int* value)
{
    size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    size_t digits = 0;
    int v = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9' && digits < 6; ++i, ++digits)
        v = v * 10 + (field[i] - '0');
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (digits == 0 || i != field.size())
        return false;
    *value = v;
    return true;
}

// The fields of the two shapes of record line: a downloaded (or read back) line closes its 26 fields;
// a polled line closes 32 and may leave its 33rd, the last, without a separator after it (a line
// of 33 closed fields is read too).
constexpr int DOWNLOADED_LINE_FIELDS = RECORD_LINE_MIN_FIELDS;
constexpr int POLLED_LINE_CLOSED_FIELDS = 32;

// A reading field of a record line: empty or blank, a marker text, or a plain decimal number with
// blanks around it allowed. Nothing else - no control byte, no byte beyond plain ASCII - stands in
// a field that this program writes.
bool IsReadingField(std::string_view field)
{
    size_t i = 0;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i < field.size() && (field[i] == '-' || field[i] == '+'))
        ++i;
    size_t digits = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
        ++digits;
    if (i < field.size() && field[i] == '.')
        for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i)
            ++digits;
    while (i < field.size() && field[i] == ' ')
        ++i;
    if (i == field.size() && (digits > 0 || field.find_first_not_of(' ') == std::string_view::npos))
        return true;
    // Rarer shapes (an exponent, a marker text) are read as the readings are; a control byte or a
    // byte beyond ASCII never is part of one.
    for (char c : field)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    double value = 0;
    return IsMarkerText(field) || TryParseReading(field, &value);
}

constexpr std::uint64_t kDigestPrime = 0x100000001b3ULL;
constexpr std::int64_t MISSING_HUNDREDTHS = INT64_MIN;

// Hundredths of a decimal without blanks - a sign, whole digits (at most 15), a decimal point and
// digits after it - in integers, a third decimal rounding; *wholeDigits receives how many whole
// digits it has. False for every other shape, and for the marker text that reads as a whole number.
// (Of the marker texts only whole numbers of five digits read as plain decimals: only those are
// asked whether they are one, which keeps ten years of records quick to read.) It and HundredthsOf
// are built into their callers, which read a field of every record line: a call would pass the
// field's view through memory each time.
inline __attribute__((always_inline)) bool HundredthsOfDecimal(std::string_view field, std::int64_t* hundredths,
                                                           size_t* wholeDigits)
{
    size_t i = 0;
    const bool negative = !field.empty() && field[0] == '-';
    if (negative || (!field.empty() && field[0] == '+'))
        ++i;
    std::int64_t whole = 0;
    size_t digits = 0;
    for (; i < field.size() && field[i] >= '0' && field[i] <= '9' && digits < 15; ++i, ++digits)
        whole = whole * 10 + (field[i] - '0');
    std::int64_t value = whole * 100;
    const bool markerShaped = digits == 5 && i == field.size();
    if (i < field.size() && field[i] == '.') {
        ++i;
        for (int scale = 10; i < field.size() && field[i] >= '0' && field[i] <= '9' && scale > 0; ++i, scale /= 10)
            value += (field[i] - '0') * scale;
        if (i < field.size() && field[i] >= '5' && field[i] <= '9')
            ++value;
        while (i < field.size() && field[i] >= '0' && field[i] <= '9')
            ++i;
    }
    if (i != field.size() || (markerShaped && IsMarkerText(field)))
        return false;
    *hundredths = negative ? -value : value;
    *wholeDigits = digits;
    return true;
}

// A reading as hundredths of its number; MISSING_HUNDREDTHS when it is missing (IsMarkerText, or no
// number for ParseRecordNumber). The plain decimals that nearly every field holds ("-3.20", "48",
// "1013.25") are read in integers (HundredthsOfDecimal); other shapes through ParseRecordNumber.
inline __attribute__((always_inline)) std::int64_t HundredthsOf(std::string_view field)
{
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    while (!field.empty() && field.back() == ' ')
        field.remove_suffix(1);
    if (field.empty())
        return MISSING_HUNDREDTHS;
    std::int64_t hundredths = 0;
    size_t wholeDigits = 0;
    if (HundredthsOfDecimal(field, &hundredths, &wholeDigits) &&
        (wholeDigits > 0 || field.size() > (field[0] == '-' ? 2u : 1u)))
        return hundredths;
    double value = 0;
    if (!ParseRecordNumber(field, &value) || !(std::fabs(value) < 1e15))
        return MISSING_HUNDREDTHS;
    return std::llround(value * 100.0);
}

// Where `separator` stands next in the line from `from` on (npos: nowhere). A field is a few bytes
// long: a plain loop finds its end sooner than a call into the C library.
size_t NextSeparator(std::string_view line, char separator, size_t from)
{
    for (size_t i = from; i < line.size(); ++i)
        if (line[i] == separator)
            return i;
    return std::string_view::npos;
}

// Spaces and tabs: what may stand at a line's end, beyond what the program writes there, without
// making it another line.
bool IsBlankText(std::string_view text)
{
    for (char c : text)
        if (c != ' ' && c != '\t')
            return false;
    return true;
}

std::string_view WithoutTrailingBlanks(std::string_view text)
{
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(0, last == std::string_view::npos ? 0 : last + 1);
}

// The time of a record line, and the digest of its readings when asked: six plain numbers of a real
// date and time, reading fields after them, and the closed fields of one of the two shapes of line.
// Whitespace at the line's end is no part of the record: blanks and tabs after its last field, in a
// tab file also empty fields after the shape's last one. *ownLength receives the length of the line
// without them (a single blank after the last separator, which the program writes after a missing
// last value, is kept).
bool ReadRecordLine(std::string_view line, char separator, RecordTime* time, CRecordValuesDigest* digest,
                    size_t* ownLength)
{
    int fields[COLUMN_MINUTE + 1] = {};
    size_t start = 0;
    for (int f = 0; f <= COLUMN_MINUTE; ++f) {
        const size_t end = NextSeparator(line, separator, start);
        if (end == std::string_view::npos || !PlainNumber(line.substr(start, end - start), &fields[f]))
            return false;
        start = end + 1;
    }
    const bool tabSeparated = separator == '\t';
    int closed = COLUMN_MINUTE + 1;
    int filled = closed;  // closed fields up to the last one that is not empty or blank
    size_t afterShape[POLLED_LINE_CLOSED_FIELDS + 2] = {};
    for (size_t end = NextSeparator(line, separator, start); end != std::string_view::npos;
         start = end + 1, end = NextSeparator(line, separator, start), ++closed) {
        const std::string_view field = line.substr(start, end - start);
        const bool counted = digest != nullptr && closed < RECORD_LINE_MIN_FIELDS && CRecordValuesDigest::Counts(closed);
        // A plain decimal with a whole digit, as nearly every field is, is read once: a reading
        // field that is not blank, with its hundredths; every other shape field by field.
        std::int64_t hundredths = 0;
        size_t wholeDigits = 0;
        if (closed <= POLLED_LINE_CLOSED_FIELDS && HundredthsOfDecimal(field, &hundredths, &wholeDigits) &&
            wholeDigits > 0) {
            filled = closed + 1;
            if (counted)
                digest->AddHundredths(hundredths);
        } else {
            const bool blank = IsBlankText(field);
            if (closed > POLLED_LINE_CLOSED_FIELDS ? !(tabSeparated && blank) : !IsReadingField(field))
                return false;
            if (!blank)
                filled = closed + 1;
            if (counted)
                digest->AddField(field);
        }
        if (closed + 1 < static_cast<int>(sizeof afterShape / sizeof afterShape[0]))
            afterShape[closed + 1] = end + 1;
    }
    // What follows the last separator: nothing or blanks, or the last field of a polled line.
    const std::string_view rest = WithoutTrailingBlanks(line.substr(start));
    int shape = 0;
    if (!rest.empty()) {
        if (closed == POLLED_LINE_CLOSED_FIELDS && IsReadingField(rest))
            shape = closed;
    } else if (closed == DOWNLOADED_LINE_FIELDS || closed == POLLED_LINE_CLOSED_FIELDS ||
               closed == POLLED_LINE_CLOSED_FIELDS + 1) {
        shape = closed;
    } else if (tabSeparated && closed > DOWNLOADED_LINE_FIELDS && filled <= DOWNLOADED_LINE_FIELDS) {
        shape = DOWNLOADED_LINE_FIELDS;
    } else if (tabSeparated && closed > POLLED_LINE_CLOSED_FIELDS + 1 && filled <= POLLED_LINE_CLOSED_FIELDS + 1) {
        shape = POLLED_LINE_CLOSED_FIELDS + 1;
    }
    const RecordTime t{fields[COLUMN_YEAR], fields[COLUMN_MONTH], fields[COLUMN_DAY], fields[COLUMN_HOUR],
                       fields[COLUMN_MINUTE]};
    if (shape == 0 || fields[COLUMN_WEEKDAY] > 7 || !IsRealRecordTime(t))
        return false;
    *time = t;
    if (ownLength != nullptr) {
        const size_t end = rest.empty() ? afterShape[shape] : start + rest.size();
        *ownLength = end + (rest.empty() && end < line.size() && line[end] == ' ' ? 1 : 0);
    }
    return true;
}

}  // namespace

void CRecordValuesDigest::AddField(std::string_view field) { AddHundredths(HundredthsOf(field)); }

void CRecordValuesDigest::AddHundredths(std::int64_t hundredths)
{
    m_digest = (m_digest ^ static_cast<std::uint64_t>(hundredths)) * kDigestPrime;
}

std::uint32_t CRecordValuesDigest::Value() const
{
    // Every bit of the digest spread over the high half that is kept.
    std::uint64_t x = m_digest;
    x ^= x >> 30;
    x *= 0xbf58476d1ce4e5b9ULL;
    x ^= x >> 27;
    x *= 0x94d049bb133111ebULL;
    x ^= x >> 31;
    return static_cast<std::uint32_t>(x >> 32);
}

bool RecordTimeOfLine(std::string_view line, char separator, RecordTime* time)
{
    return ReadRecordLine(line, separator, time, nullptr, nullptr);
}

bool RecordOfLine(std::string_view line, char separator, RecordTime* time, std::uint32_t* values)
{
    CRecordValuesDigest digest;
    if (!ReadRecordLine(line, separator, time, &digest, nullptr))
        return false;
    *values = digest.Value();
    return true;
}

bool IsWholeRecordLine(std::string_view line, char separator)
{
    RecordTime time;
    return RecordTimeOfLine(line, separator, &time);
}

bool IsHeaderRow(std::string_view line, char separator)
{
    line = WithoutTrailingBlanks(line);
    if (line.size() < 5 || line.compare(0, 4, "Year") != 0 || line[4] != separator)
        return false;
    for (char c : line)
        if ((static_cast<unsigned char>(c) < 0x20 && c != separator) || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

std::string HeaderRowInOwnForm(std::string_view line, char separator)
{
    std::string row(WithoutTrailingBlanks(line));
    if (row.empty() || row.back() != separator)
        row += separator;
    return row;
}

CRecordLineReader::CRecordLineReader(std::FILE* file, char separator, bool values, size_t bufferSize)
    : m_lines(file, bufferSize), m_separator(separator), m_values(values)
{
}

bool CRecordLineReader::Next(Line* out)
{
    std::string_view line;
    bool complete = false;
    while (m_lines.Next(&line, &complete)) {
        if (IsBlankText(line)) {
            m_ownForm = m_ownForm && !complete;
            continue;
        }
        if (!complete && !IsWholeRecordLine(line, m_separator))
            continue;  // part of a line broken off
        const bool first = std::exchange(m_first, false);
        CRecordValuesDigest digest;
        size_t own = 0;
        if (ReadRecordLine(line, m_separator, &out->time, m_values ? &digest : nullptr, &own)) {
            out->kind = Kind::Record;
            out->values = m_values ? digest.Value() : 0;
            out->text = line.substr(0, own);
        } else if (first && IsHeaderRow(line, m_separator)) {
            m_header = HeaderRowInOwnForm(line, m_separator);
            out->kind = Kind::Header;
            out->text = m_header;
        } else {
            out->kind = Kind::Damaged;
            out->text = line;
        }
        m_ownForm = m_ownForm && out->text.size() == line.size();
        return true;
    }
    return false;
}

FileState StateOfFile(const std::wstring& path)
{
    FileState state;
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (path.empty() || !GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &data))
        return state;
    state.size = (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    state.writeTime = (static_cast<std::uint64_t>(data.ftLastWriteTime.dwHighDateTime) << 32) |
                      data.ftLastWriteTime.dwLowDateTime;
    return state;
}

namespace {

long long KeyOfEntry(std::uint64_t entry) { return static_cast<long long>(entry >> 32); }

// Whether the sorted entries `mine` hold one whose `of` (the time, or the whole entry: both keep the
// order) is not that of any of the sorted entries `theirs`.
template <class Of>
bool HoldsAnyMissingFrom(const std::vector<std::uint64_t>& mine, const std::vector<std::uint64_t>& theirs, Of of)
{
    auto at = theirs.begin();
    for (std::uint64_t entry : mine) {
        while (at != theirs.end() && of(*at) < of(entry))
            ++at;
        if (at == theirs.end() || of(*at) != of(entry))
            return true;
    }
    return false;
}

}  // namespace

const std::vector<std::uint64_t>& CRecordFileIndex::Sorted() const
{
    if (m_unsorted) {
        std::sort(m_records.begin(), m_records.end());
        m_records.erase(std::unique(m_records.begin(), m_records.end()), m_records.end());
        m_unsorted = false;
    }
    return m_records;
}

bool CRecordFileIndex::Holds(long long key, std::uint32_t values) const
{
    const std::vector<std::uint64_t>& records = Sorted();
    return std::binary_search(records.begin(), records.end(), RecordId(key, values));
}

bool CRecordFileIndex::HoldsTime(long long key) const
{
    const std::vector<std::uint64_t>& records = Sorted();
    const auto at = std::lower_bound(records.begin(), records.end(), RecordId(key, 0));
    return at != records.end() && KeyOfEntry(*at) == key;
}

void CRecordFileIndex::Add(long long key, std::uint32_t values)
{
    ++m_recordCount;
    const std::uint64_t entry = RecordId(key, values);
    if (!m_records.empty() && entry <= m_records.back())
        m_unsorted = true;
    m_records.push_back(entry);
}

bool CRecordFileIndex::HoldsTimesMissingFrom(const CRecordFileIndex& other) const
{
    return HoldsAnyMissingFrom(Sorted(), other.Sorted(), KeyOfEntry);
}

bool CRecordFileIndex::HoldsRecordsMissingFrom(const CRecordFileIndex& other) const
{
    return HoldsAnyMissingFrom(Sorted(), other.Sorted(), [](std::uint64_t entry) { return entry; });
}

void CRecordFileIndex::Start(const std::string& headerRow)
{
    m_records.clear();
    m_unsorted = false;
    m_recordCount = 0;
    m_damagedLines = 0;
    m_headerRow = headerRow;
    m_ownForm = true;
    m_completeBytes = 0;
    m_state = FileState();
    m_valid = false;
}

void CRecordFileIndex::NoteRewrittenInOwnForm(const FileState& state)
{
    NoteWritten(state, state.size);
    m_ownForm = true;
}

void CRecordFileIndex::NoteWritten(const FileState& state, long long completeBytes)
{
    m_state = state;
    m_completeBytes = completeBytes;
    m_valid = state.size >= 0;
}

bool CRecordFileIndex::Build(const std::wstring& path, char separator)
{
    Start(std::string());
    const FileState before = StateOfFile(path);
    if (before.size < 0) {
        // No such file (or nothing that can be asked about it): only a missing one is described.
        if (!IsMissingFileError(GetLastError()))
            return false;
        NoteWritten(before, 0);
        m_valid = true;
        return true;
    }
    UniqueFile file = OpenFile(path, L"rb");
    if (!file)
        return false;
    CRecordLineReader reader(file.get(), separator, true, 1 << 20);
    CRecordLineReader::Line line;
    bool first = true;
    while (reader.Next(&line)) {
        // The first line is the header row; a file that lost its header still has its records known.
        if (std::exchange(first, false))
            m_headerRow.assign(line.text.data(), line.text.size());
        if (line.kind == CRecordLineReader::Kind::Record)
            Add(RecordKey(line.time), line.values);
        else if (line.kind == CRecordLineReader::Kind::Damaged)
            ++m_damagedLines;
    }
    if (reader.Failed())
        return false;
    m_ownForm = reader.InOwnForm();
    NoteWritten(StateOfFile(path), reader.CompleteBytes());
    if (m_state != before) {
        Forget();  // written meanwhile: not the file that was read
        return false;
    }
    return true;
}

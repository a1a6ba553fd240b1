// The data-file lines of the load records.

#include <string>

#include <calcframe/field_scan.h>
#include <calcframe/text_file.h>

#include "record_line.h"
#include "vesselloads/cbhz_records.h"

namespace vesselloads {

using detail::ReadRecordLine;

// Kx1, Ky1 and K2 are results of CalFHZ, so the line holds the factors of the latest calculation
// beside the two speeds.
int CPDQW_CBHZ_Feng::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%lf,%lf,%lf,%lf,%lf\n", Vx, Vy, Kx1, Ky1, K2);
    return 1;
}

// The target members are touched only after a line was read, so a missing line leaves the record
// as it was.
int CPDQW_CBHZ_Feng::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g,%g,%g,%g\n", &Vx, &Vy, &Kx1, &Ky1, &K2);
    return 1;
}

// One header line, then one line per entry of Rows. No row count is written, so resizing Rows
// changes the file layout.
int CPDQW_CBHZ_SLL::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%lf,%d,%d\n", PortType, Theta, ShipKind, ProjectionKind);
    for (const auto& row : Rows) f->Printf("%lf,%lf,%lf,%lf,%lf\n", row[0], row[1], row[2], row[3], row[4]);
    return 1;
}

// A failure among the rows leaves the header and the earlier rows already overwritten; the caller
// has to discard the record.
int CPDQW_CBHZ_SLL::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%d,%d\n", &PortType, &Theta, &ShipKind, &ProjectionKind);
    for (auto& row : Rows) {
        if (!ReadRecordLine(f, line)) return 0;
        calcframe::vsscanf(line, "%g,%g,%g,%g,%g\n", &row[0], &row[1], &row[2], &row[3], &row[4]);
    }
    return 1;
}

// The reserve fields are not in numeric order: R2 and R3 come before I2, and R1 after it. LoadData
// repeats exactly this sequence.
int CPDQW_CBHZ_XLL::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%d,%lf,%lf,%lf,%lf,%d,%lf,%d\n", ReserveI1, n, Alpha, Beta, ReserveR2, ReserveR3, ReserveI2,
              ReserveR1, ReserveI3);
    return 1;
}

// Each %d or %g must match the type of the member at the same place, which matters here because
// integers and reals alternate.
int CPDQW_CBHZ_XLL::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%d,%g,%g,%g,%g,%d,%g,%d\n", &ReserveI1, &n, &Alpha, &Beta, &ReserveR2, &ReserveR3,
                       &ReserveI2, &ReserveR1, &ReserveI3);
    return 1;
}

// Both Kj and Kj2 are stored whatever Mode is, although CalJKL uses just one of them, so changing
// the mode later does not lose the other factor.
int CPDQW_CBHZ_JKL::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%lf,%d,%lf,%lf,%d\n", Mode, ContactLength, n, Kj, Kj2, Reserve);
    return 1;
}

int CPDQW_CBHZ_JKL::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%d,%g,%g,%d\n", &Mode, &ContactLength, &n, &Kj, &Kj2, &Reserve);
    return 1;
}

// Holds the inputs of CalE0 only; the energies themselves are stored with the block's array lines.
int CPDQW_CBHZ_ZJL_KA::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%lf,%lf\n", Rho, Vn);
    return 1;
}

int CPDQW_CBHZ_ZJL_KA::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%g,%g\n", &Rho, &Vn);
    return 1;
}

// k, Cm and VB are working values that the Cal methods replace. The five coefficients of
// DealTypeXS are not stored, since Pier is enough to rebuild them.
int CPDQW_CBHZ_ZJL_XB::SaveData(calcframe::TextFile* f) const {
    if (!f) return 0;
    f->Printf("%d,%lf,%lf,%lf,%lf,%lf,%d,%lf\n", Pier, k, Cm, VB, Reserve, K1, n, K2);
    return 1;
}

// Alpham, Betam, Alpha, Beta and Gamma still belong to the former Pier after this, until CalCm or
// CalVB calls DealTypeXS.
int CPDQW_CBHZ_ZJL_XB::LoadData(calcframe::TextFile* f) {
    std::string line;
    if (!ReadRecordLine(f, line)) return 0;
    calcframe::vsscanf(line, "%d,%g,%g,%g,%g,%g,%d,%g\n", &Pier, &k, &Cm, &VB, &Reserve, &K1, &n, &K2);
    return 1;
}

}  // namespace vesselloads

#pragma once
// Wave uplift on the underside of a deck member of a detached wharf under
// a regular or an irregular normally incident wave (harbour hydrology
// code, clause 10.5), with the whole derivation written as a text report:
// Ini with the water level, the wave and the member, then JiSuan, which
// returns the uniform uplift pressure.
//
// The report goes to the caller's stream, which stays the caller's, or to
// "JSFTL.txt" in the run's private folder under the work path
// (calcframe::RunTempFolder, never a shared folder); JiSuan closes and
// forgets a report Ini opened.

#include <memory>
#include <string>

#include "piercalc_export.h"

namespace calcframe {
class TextFile;
}

class PIERCALC_EXPORT CJsFuTuoLi {
public:
    CJsFuTuoLi();
    virtual ~CJsFuTuoLi();
    // Copies every value; a copy never owns a report Ini opened (its
    // stream is null then).
    CJsFuTuoLi(const CJsFuTuoLi& other);
    CJsFuTuoLi& operator=(const CJsFuTuoLi& other);

    // Stores the inputs, derives d and Δh and writes the report's head.
    // 0 when no stream is given and the private report cannot be opened
    // (an empty work path among them), else 1. The last argument is not
    // read.
    int Ini(double mudElevation, double bottomElevation, double waterLevel, double ls, double h, double gamma,
            double b, int waveType, double f, double t, calcframe::TextFile* report, int unused);
    // P′ (regular) or PF′ (irregular) in kPa; 0 when the wave length
    // iteration fails or the member lies beyond the wave's reach.
    double JiSuan();

    // ---- members, in their record order -------------------------------------
    int m_nBoType = 1;        // 1 regular, 0 irregular normally incident wave
    double m_fP = 0.0;        // P or P(1%) (kN/m)
    double m_fPJun = 0.0;     // P′ or PF′ (kPa): the result
    double m_fShuiWei = 2.64;
    double m_fReserved = 0.0; // read by no operation
    double m_fLs = 80.0;
    double m_fH = 2.117;
    double m_fT = 8.0;
    double m_fGama = 10.25;
    double m_fDepth = 0.0;
    double m_fB = 7.0;
    double m_fDh = 0.0;       // Δh, bottom above the water level (0 when below)
    double m_fK1 = 0.0;
    double m_fEta = 0.0;
    double m_fX = 0.0;
    double m_fF = 1.0;        // cumulative frequency F (%)
    double m_fPF = 0.0;
    double m_fKF1 = 1.0;
    calcframe::TextFile* m_pFile = nullptr;
    int m_bOwnFile = 0;       // 1 when Ini opened m_pFile
    std::string m_szIndent1 = "  ";
    std::string m_szIndent2 = "    ";
    int m_nSection = 0;
    int m_nSubSection = 0;
    std::string m_strReportPath;  // the private report Ini opened last ("" when none)

private:
    int GetLs();
    int GetEta();
    int GetX();
    int GetK1();
    int GetKF1();
    int GetP();
    int GetP1();
    bool Regular() const { return m_nBoType == 1; }
    // The next step heading of the calculation section.
    void Heading(const char* format);
    // Closes and forgets a report Ini opened.
    void CloseOwnReport();
    double Ratio() const;  // a = Δh / (1.1·η)

    std::unique_ptr<calcframe::TextFile> m_ownReport;
};

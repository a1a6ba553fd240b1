#pragma once
// What one run of the calculation dialog did: the steps in order, the
// files it wrote or removed, and why it stopped. Kept for tests, the batch
// summary and the headless runner.

#include <cstddef>
#include <string>
#include <vector>

#include "dialogshell_export.h"

namespace dialogshell {

struct RunRecord {
    std::string tool;                 // full name of the tool
    std::vector<std::string> steps;   // "LoadData", "CheckData=1", "SaveData data" ...
    std::vector<std::string> files;   // file names written (in order)
    std::vector<std::string> unsaved; // files the last calculation could not save (paths)
    bool calculated = false;          // a calculation completed
    bool reopened = false;            // the example was reopened and recomputed
    bool stopped = false;             // a calculation stopped
    bool cancelled = false;           // ... because the engineer ended it
    std::string missingStep;          // ... because a step must be taken first
    std::string stop;                 // the stop message
    int result = 0;                   // the dialog's result
};

// How many distinct files of `record` are still in `folder` (ending with
// "/"): what a run left, not what it wrote and later removed or wrote twice.
DIALOGSHELL_EXPORT std::size_t FilesLeft(const RunRecord& record, const std::string& folder);

// The files the last calculation of `record` could not save, joined by
// ", "; "" when it saved every one. Such a calculation failed (its results
// are not beside the data), and the program that ran it must not report
// success.
DIALOGSHELL_EXPORT std::string UnsavedFiles(const RunRecord& record);

// The engineer ended the running calculation in its own dialog (a Cancel,
// "返回"): the calculation then answers 0 and the shell stops as for a
// failure, but keeps the files of the last finished calculation on disk.
// Called by the calculation on the UI thread, before it returns.
DIALOGSHELL_EXPORT void MarkRunCancelled();

// The check refuses because a step the engineer must take first (a button
// of the input page) was not taken: the run stops with `text`, which names
// that step, in place of the data-check failure. Called by the check on the
// UI thread, before it returns 0.
DIALOGSHELL_EXPORT void NameMissingStep(const std::string& text);

// A calculation dialog outside the shell (one that keeps no files)
// records its run: the tool, whether its last calculation completed, and
// otherwise why it did not (a stop when the text is not empty).
DIALOGSHELL_EXPORT void RecordDialogRun(const std::string& tool, bool calculated, const std::string& stop);

// A tool entry that could not run its dialog to the end (it caught an
// exception): shows `text` in a box and records the run as stopped with
// it, so that no program takes it for a finished calculation.
DIALOGSHELL_EXPORT void ReportEntryFailure(const std::string& text);

// The record of the last run (UI thread).
DIALOGSHELL_EXPORT const RunRecord& LastRunRecord();
RunRecord& MutableRunRecord();

// Batch mode: the dialog opens, calculates and ends by itself on the script
// backend (a lenient one is installed when none is) and prints a summary
// line to stderr. On when QUAY_SHELL=batch or after SetBatchMode(true).
DIALOGSHELL_EXPORT void SetBatchMode(bool on);
DIALOGSHELL_EXPORT bool IsBatchMode();

}  // namespace dialogshell

// The error numbers the report engine raises through its Erro event (the programs give their
// texts). The
// engine's own numbers are the user-defined base of automation objects (0x80040000) plus 1001 to
// 1008, 32-bit signed as handlers print them; failures of the programs the engine starts are
// raised with the ordinary run-time numbers below 1000.
#pragma once

#include <cstdint>

namespace qof::report {

namespace errors {
inline constexpr std::int32_t kBase = static_cast<std::int32_t>(0x80040000u);

// A printer run and no printer (no CUPS destination at all).
inline constexpr std::int32_t NoPrinter = kBase + 1001; // -2147220503
// No detail to produce: TotalRegistros not set and no recordset or one without rows.
inline constexpr std::int32_t NoRecords = kBase + 1002; // -2147220502
// No detail section, or one without a positive width and height.
inline constexpr std::int32_t NoDetailSection = kBase + 1003; // -2147220501
// Group sections badly set up. This engine has no group sections and never raises it.
inline constexpr std::int32_t BadGroupSections = kBase + 1004; // -2147220500
// The recordset has a forward-only cursor (the engine rewinds it at the start of a run).
inline constexpr std::int32_t ForwardOnlyCursor = kBase + 1005; // -2147220499
// One label, or one row of Colunas labels, does not fit on the page inside the margins, or
// the paper code `pagina` names no known paper.
inline constexpr std::int32_t PageTooSmall = kBase + 1006; // -2147220498
// Executar called while a run is in progress (from an event handler, or from the caller's
// event loop while the viewer is open).
inline constexpr std::int32_t ReportRunning = kBase + 1007; // -2147220497
// A printer run and a print service that cannot be reached or does not answer in time.
inline constexpr std::int32_t PrintServiceSilent = kBase + 1008; // -2147220496

// Run-time numbers for failures outside the engine's table.
inline constexpr std::int32_t FileNotFound = 53;    // qofview or qof cannot be found or started
inline constexpr std::int32_t FileAccess = 75;      // the report file cannot be written
inline constexpr std::int32_t PrinterFailure = 482; // qof print did not submit the job
} // namespace errors

} // namespace qof::report

// Figures of the label example, printed as a table (thread CPU time, milliseconds):
//   labels_bench [--keep DIR | --memory]
// - With --memory only the peak resident memory of label runs of 30,000 to 300,000 addresses,
//   each a whole process, beside the size of the report file.
// - A run of the label form (fields from the database, the query, the engine's layout and the
//   report file) over a sample database of 1,000, 10,000 and 100,000 addresses; linear time
//   gives ratios near 10.
// - The viewer's print run (the page range, printer measures before each page, the PDF
//   backend) over the report of 1,000 and 10,000 pages.
#include "Exemplos/Etiquetas/frmConfEtiqueta.h"
#include "Exemplos/Etiquetas/rlt_Etiquetas.h"
#include "engine/report/ReportMain.h"
#include "engine/report/ReportOutput.h"
#include "engine/report/ValueFormat.h"
#include "platform/database/Connection.h"
#include "platform/database/ConnectionString.h"
#include "platform/database/Recordset.h"
#include "platform/printing/DriverNames.h"
#include "platform/printing/MemoryCapabilities.h"
#include "platform/printing/MemoryPrinters.h"
#include "platform/printing/PaperSources.h"
#include "platform/printing/PdfPrinter.h"
#include "platform/printing/SinglePrinterList.h"
#include "qofview/app/ViewerSettings.h"
#include "qofview/printing/ConfiguracaoImpressao.h"
#include "qofview/printing/PrintRun.h"
#include "qofview/printing/PrintableQvxFile.h"
#include "qofview/reportfile/qvxFile.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sqlite3.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

double medianMs(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const double start = threadCpuMs();
        step();
        times.push_back(threadCpuMs() - start);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void exec(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error != nullptr ? error : "?";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
}

sqlite3_stmt* prepared(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(db));
    }
    return statement;
}

// Exemplos/Exemplo.db under `root` with `count` addresses of the state the program prints and
// `models` label formats.
// `padding`: characters added to every name, for long field values.
void makeDatabase(const QString& root, int count, int models = 1, int padding = 0) {
    QDir(root).mkpath(QStringLiteral("Exemplos/Etiquetas"));
    const std::string path = (root + QStringLiteral("/Exemplos/Exemplo.db")).toStdString();
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        throw std::runtime_error("cannot create " + path);
    }
    exec(db, "BEGIN");
    exec(db, "CREATE TABLE CamposEtiqueta (\"Index\" INTEGER, Campo TEXT COLLATE NOCASE, Top REAL,"
             " \"Left\" REAL, Width REAL, Formato TEXT)");
    exec(db, "INSERT INTO CamposEtiqueta VALUES (0,'Municipio',2.65,3.18,19.05,''),"
             "(1,'Nome',7.14,3.18,64.56,''),(2,'FaixaCEP',11.64,2.91,19.84,'')");
    exec(db, "CREATE TABLE Etiquetas (\"Index\" INTEGER, Modelo TEXT COLLATE NOCASE, Altura REAL,"
             " Largura REAL, MargemEsq REAL, MargemSup REAL, MargemInf REAL, Colunas INTEGER)");
    sqlite3_stmt* model = prepared(db, "INSERT INTO Etiquetas VALUES (?,?,25.4,66,6,10,10,3)");
    for (int i = 0; i < models; ++i) {
        const std::string name = "Modelo " + std::to_string(i) + " 66 x 25,4 mm";
        sqlite3_bind_int(model, 1, models - i);
        sqlite3_bind_text(model, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(model);
        sqlite3_reset(model);
    }
    sqlite3_finalize(model);
    exec(db, "CREATE TABLE Municipios (Municipio TEXT PRIMARY KEY, Nome TEXT COLLATE NOCASE,"
             " UF TEXT, FaixaCEP TEXT)");
    sqlite3_stmt* insert = prepared(db, "INSERT INTO Municipios VALUES (?,?,'SC',?)");
    for (int i = 0; i < count; ++i) {
        const std::string code = "42" + std::to_string(1000000 + i);
        // Names in an order unlike their codes', with accents, as real ones have.
        const std::string name = "São Cidade " + std::to_string((std::int64_t{i} * 7919) % count) +
                                 " do Sul" + std::string(static_cast<std::size_t>(padding), 'a');
        const std::string cep = std::to_string(88000 + i % 1000) + "-000 a 88999-999";
        sqlite3_bind_text(insert, 1, code.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, cep.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// Keeps the report file of a preview (the engine removes it after the call).
class KeepingOutput : public qof::report::ReportOutput {
public:
    std::string kept;
    std::optional<std::string> currentPrinter() override { return "Etiquetadora"; }
    std::int32_t preview(const std::string& path) override {
        if (kept == "/dev/null") {
            return 0;
        }
        std::filesystem::copy_file(path, kept, std::filesystem::copy_options::overwrite_existing);
        return 0;
    }
    std::int32_t print(const std::string&, const std::string&, std::int32_t) override { return 0; }
};

// One run of the label form over the database under `root`: 3 columns of 99 x 25.4 mm on A4.
void runLabels(const QString& root, KeepingOutput& output) {
    qof::etiquetas::rlt_Etiquetas form(root + QStringLiteral("/Exemplos/Etiquetas"), &output);
    form.setAltura(25.4);
    form.setLargura(66);
    form.setMargemSuperior(10);
    form.setMargemInferior(10);
    form.setMargemEsquerda(6);
    form.setColunas(3);
    form.setLinhaInicio(1);
    form.setColunaInicio(1);
    form.Relatorio().setVisualizar(true);
    form.Config();
    if (!std::filesystem::exists(output.kept)) {
        throw std::runtime_error("the label run wrote no report");
    }
}

// The viewer's print run: printer measures before every page, as the viewer window does.
class ViewerReport : public qof::viewerprinting::PrintableQvxFile {
public:
    using PrintableQvxFile::PrintableQvxFile;
    void PrintPage(qof::gdi::DrawingSurface& device, std::int32_t page) override {
        StartDoc(true);
        PrintableQvxFile::PrintPage(device, page);
    }
};

void printPages(const std::string& report, std::int32_t pages, const std::string& pdf) {
    qof::printing::PdfPrinter printer(pdf);
    qof::printing::SinglePrinterList printers(printer, "file:");
    qof::reportfile::qvxFile file(printers);
    file.OpenFile(report);
    ViewerReport printable(file);
    qof::viewerprinting::PrintRun run;
    run.setArquivo(&printable);
    run.setPageIni(1);
    run.setPageFin(pages);
    run.setCopies(1);
    if (run.Imprimir(printer, "labels") != qof::viewerprinting::FimImpressao::Enviada) {
        throw std::runtime_error("print run failed: " + run.erro());
    }
}

// Gives every field of every label a text.
class TextEvents : public qof::report::ReportEvents {
public:
    void IniciarRelatorio(bool, std::int16_t&) override {}
    void ImprimiuRegistro(std::int16_t&) override {}
    void FormulaCampo(const std::string&, qof::database::Value& Valor) override {
        Valor = qof::database::Value("x");
    }
    void Erro(std::int32_t Numero) override {
        throw std::runtime_error("engine error " + std::to_string(Numero));
    }
};

// A label the size of a page holding `count` fields of 200 x 200 twips, 50 a row; `name` gives
// field i its column and font.
void gridOfFields(qof::report::ReportSection& section, int count,
                  const std::function<void(int, qof::report::ReportField&)>& name) {
    section.setWidth(190);
    section.setHeight(270);
    for (int i = 0; i < count; ++i) {
        qof::report::ReportField& field = section.addField();
        field.setLeft((i % 50) * 200);
        field.setTop((i / 50) * 200);
        field.setWidth(200);
        field.setHeight(200);
        name(i, field);
    }
}

// An engine run of 100 labels (one a page) of `fields` fields, each in a font of its own.
double engineFields(int fields) {
    qof::report::ReportSection section;
    gridOfFields(section, fields, [](int i, qof::report::ReportField& field) {
        field.setCampo("Nome");
        field.setFont({"Fonte " + std::to_string(i), 8, false, false});
    });
    TextEvents events;
    KeepingOutput output;
    output.kept = "/dev/null";
    qof::report::ReportMain report;
    report.setDetailSection(&section);
    report.setEvents(&events);
    report.setOutput(&output);
    report.setVisualizar(true);
    report.setTotalRegistros(100);
    return medianMs(3, [&] { report.Executar(); });
}

// Moves the data on after each label.
class NextRowEvents : public qof::report::ReportEvents {
public:
    explicit NextRowEvents(qof::database::Recordset& rows) : m_rows(rows) {}
    void IniciarRelatorio(bool, std::int16_t&) override {}
    void ImprimiuRegistro(std::int16_t&) override { m_rows.MoveNext(); }
    void FormulaCampo(const std::string&, qof::database::Value&) override {}
    void Erro(std::int32_t Numero) override {
        throw std::runtime_error("engine error " + std::to_string(Numero));
    }

private:
    qof::database::Recordset& m_rows;
};

// An engine run over 100 rows of a table of `columns` columns, one field for each column
// (named in another case than the table's).
double engineColumns(const QString& root, int columns) {
    const std::string path = (root + QStringLiteral("/columns.db")).toStdString();
    std::filesystem::remove(path);
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        throw std::runtime_error("cannot create " + path);
    }
    std::string create = "CREATE TABLE Wide (";
    std::string values = "INSERT INTO Wide VALUES (";
    for (int c = 0; c < columns; ++c) {
        create += (c == 0 ? "c" : ", c") + std::to_string(c) + " TEXT";
        values += (c == 0 ? "'v" : ", 'v") + std::to_string(c) + "'";
    }
    exec(db, create + ")");
    exec(db, "BEGIN");
    for (int r = 0; r < 100; ++r) {
        exec(db, values + ")");
    }
    exec(db, "COMMIT");
    sqlite3_close(db);

    qof::report::ReportSection section;
    gridOfFields(section, columns, [](int i, qof::report::ReportField& field) {
        field.setCampo("C" + std::to_string(i));
        field.setFont({"Arial", 8, false, false});
    });
    KeepingOutput output;
    output.kept = "/dev/null";
    return medianMs(3, [&] {
        qof::database::Recordset rows;
        rows.Open("SELECT * FROM Wide", "Data Source=" + path, qof::database::CursorType::Static);
        NextRowEvents events(rows);
        qof::report::ReportMain report;
        report.setDetailSection(&section);
        report.setRecordset(&rows);
        report.setEvents(&events);
        report.setOutput(&output);
        report.setVisualizar(true);
        report.Executar();
    });
}

// The viewer window's reads of its place and zoom and its writes of them at closing, in a
// settings file that also holds `entries` entries of other programs.
double viewerSettings(int entries) {
    const QString folder = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/quorvane.conf"));
    if (!file.open(QIODevice::WriteOnly)) {
        throw std::runtime_error("cannot write the settings file");
    }
    std::string text = "[other]\n";
    for (int i = 0; i < entries; ++i) {
        text += "key" + std::to_string(i) + "=value " + std::to_string(i) + "\n";
    }
    text += "[qof_view]\nzoom=3\nleft=100\ntop=200\nwidth=9000\nheight=7000\n";
    file.write(text.data(), static_cast<qint64>(text.size()));
    file.close();
    using qof::app::SettingKey;
    return medianMs(3, [&] {
        qof::app::ViewerSettings settings;
        double sum = 0;
        for (const SettingKey key : {SettingKey::Zoom, SettingKey::Left, SettingKey::Top,
                                     SettingKey::Width, SettingKey::Height}) {
            sum += settings.number(key);
        }
        for (const SettingKey key : {SettingKey::Zoom, SettingKey::Left, SettingKey::Top,
                                     SettingKey::Width, SettingKey::Height}) {
            if (!settings.setText(key, QString::number(sum))) {
                throw std::runtime_error("settings not written");
            }
        }
    });
}

// A label run over 100 addresses whose names are `length` characters longer.
double longNames(const QString& root, int length) {
    makeDatabase(root, 100, 1, length);
    KeepingOutput output;
    output.kept = "/dev/null";
    return medianMs(3, [&] { runLabels(root, output); });
}

// The configuration window's load of `models` label formats into its list.
double loadModels(const QString& root, int models) {
    makeDatabase(root, 1, models);
    return medianMs(3, [&] {
        // The window lists the formats as it is made.
        const qof::etiquetas::frmConfEtiqueta window(root + QStringLiteral("/Exemplos/Etiquetas"),
                                                     nullptr);
        if (window.cmbModelo->count() != models) {
            throw std::runtime_error("formats missing from the list");
        }
    });
}

void ratio(const char* what, double small, double large) {
    std::printf("ratio %s: %.1f (linear: about 10)\n", what, large / small);
}

} // namespace

// A numeric format of `zeros` zeros on a small number: the text is padded to the format's width.
double formatPadding(int zeros) {
    const std::string formato(static_cast<std::size_t>(zeros), '0');
    std::size_t written = 0;
    const double ms = medianMs(3, [&] {
        written = qof::report::formatValue(qof::database::Value(std::int64_t{42}), formato).size();
    });
    if (written != formato.size()) {
        throw std::runtime_error("padding lost");
    }
    return ms;
}

// A connection string of `count` empty pairs before its data source.
double connectionString(int count) {
    const std::string text =
        std::string(static_cast<std::size_t>(count), ';') + "Data Source=/tmp/x.db";
    return medianMs(3, [&] { (void)qof::database::parseConnectionString(text); });
}

// The print setup dialog's quality step on a driver of `count` resolutions (in falling order).
double setupResolutions(int count) {
    qof::printing::MemoryCapabilities spooler;
    qof::printing::MemoryDriver driver;
    for (int i = 0; i < count; ++i) {
        driver.resolutions.emplace_back(count - i, count - i);
    }
    spooler.setDriver("Laser", driver);
    qof::printing::MemoryPrinters printers;
    qof::viewerprinting::ConfiguracaoImpressao d(printers, spooler);
    d.DeviceName = "Laser";
    return medianMs(3, [&] {
        d.LoadResolutions();
        d.SelectQuality(0);
    });
}

// The codes of a printer's `count` media sources ("slot-N"), as the capabilities list them.
double sourceCodes(int count) {
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) {
        sources.push_back("slot-" + std::to_string(i));
    }
    return medianMs(3, [&] { (void)qof::printing::sourceCodes(sources); });
}

// The driver's names of `count` media sources and of `count` page sizes.
double driverSourceNames(int count) {
    std::vector<std::string> sources;
    std::vector<qof::printing::DriverChoice> inputSlots;
    for (int i = 0; i < count; ++i) {
        sources.push_back("slot-" + std::to_string(i));
        inputSlots.push_back({"Slot" + std::to_string(i), "Slot " + std::to_string(i), 0, 0});
    }
    return medianMs(3, [&] { (void)qof::printing::matchSourceNames(sources, inputSlots); });
}

double driverMediaNames(int count) {
    std::vector<std::string> media;
    std::vector<qof::printing::DriverChoice> sizes;
    for (int i = 0; i < count; ++i) {
        const int width = 100 + i % 500;
        const int length = 100 + i / 500;
        media.push_back("custom_" + std::to_string(width) + "x" + std::to_string(length) + "mm_" +
                        std::to_string(width) + "x" + std::to_string(length) + "mm");
        sizes.push_back({"S" + std::to_string(i), "Size " + std::to_string(i), width * 72.0 / 25.4,
                         length * 72.0 / 25.4});
    }
    return medianMs(3, [&] { (void)qof::printing::matchMediaNames(media, sizes); });
}

void twoSizes(const char* what, const std::function<double(int)>& step, int small) {
    const double a = step(small);
    const double b = step(small * 10);
    std::printf("%-52s %10.2f\n", (std::string(what) + ", " + std::to_string(small)).c_str(), a);
    std::printf("%-52s %10.2f\n", (std::string(what) + ", " + std::to_string(small * 10)).c_str(),
                b);
    std::printf("ratio %s: %.1f (linear: about 10)\n", what, b / a);
}

// The peak resident memory of label runs over 30,000, 100,000 and 300,000 addresses, each a
// process of its own (this program's --one-run), beside the size of the report it writes.
// Goal: at most 1.5 times the report, and a peak that grows with the report (linear).
void peakMemory(const QString& root) {
    struct Peak {
        int addresses;
        double reportMiB;
        double peakMiB;
    };
    std::vector<Peak> peaks;
    for (const int count : {30000, 100000, 300000}) {
        const std::string report =
            (root + QStringLiteral("/labels-%1.qof").arg(count)).toStdString();
        const std::string addresses = std::to_string(count);
        const pid_t child = fork();
        if (child == 0) {
            // Its size line and Qt's notes stay out of the table; a failure shows as the status.
            if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
                dup2(null, STDOUT_FILENO);
                dup2(null, STDERR_FILENO);
            }
            execl("/proc/self/exe", "labels_bench", "--one-run", addresses.c_str(), report.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            throw std::runtime_error("the label run of " + addresses + " addresses failed");
        }
        const Peak peak{count, std::filesystem::file_size(report) / 1048576.0,
                        usage.ru_maxrss / 1024.0};
        std::printf("label run, %6d addresses: report %6.1f MiB, peak memory %6.1f MiB (%.2f times "
                    "the report)\n",
                    count, peak.reportMiB, peak.peakMiB, peak.peakMiB / peak.reportMiB);
        peaks.push_back(peak);
        std::filesystem::remove(report);
    }
    const Peak& small = peaks.front();
    const Peak& large = peaks.back();
    const double ratio = large.peakMiB / large.reportMiB;
    std::printf("peak growth from %d to %d addresses: %.2f MiB a MiB of report; goal at most 1.5 "
                "times the report: %.2f, %s\n",
                small.addresses, large.addresses,
                (large.peakMiB - small.peakMiB) / (large.reportMiB - small.reportMiB), ratio,
                ratio <= 1.5 ? "met" : "missed");
}

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir scratch;
    // Settings of this run stay in its folder.
    qputenv("XDG_CONFIG_HOME", (scratch.path() + QStringLiteral("/config")).toLocal8Bit());
    QApplication app(argc, argv);
    const QString root = argc > 2 && std::string(argv[1]) == "--keep"
                             ? QString::fromLocal8Bit(argv[2])
                             : scratch.path();

    if (argc > 2 && std::string(argv[1]) == "--one-run") {
        // One label run over N addresses, for a reading of the peak memory from outside; the
        // report is kept at the path given after N.
        makeDatabase(root, std::stoi(argv[2]));
        KeepingOutput output;
        output.kept =
            argc > 3 ? std::string(argv[3]) : (root + QStringLiteral("/labels.qof")).toStdString();
        runLabels(root, output);
        std::printf("report %ju bytes\n",
                    static_cast<std::uintmax_t>(std::filesystem::file_size(output.kept)));
        return 0;
    }
    if (argc > 1 && std::string(argv[1]) == "--memory") {
        peakMemory(root);
        return 0;
    }
    std::printf("%-52s %10s\n", "step", "ms");
    twoSizes("numeric format of N zeros", formatPadding, 100000);
    twoSizes("engine run of 100 labels of N fields, own fonts", engineFields, 100);
    twoSizes(
        "engine run of 100 rows of N columns, a field each",
        [&](int n) { return engineColumns(root, n); }, 200);
    twoSizes("viewer settings read and written, N other entries", viewerSettings, 10000);
    twoSizes(
        "label run of 100 addresses, names N longer", [&](int n) { return longNames(root, n); },
        10000);
    twoSizes("connection string of N empty pairs", connectionString, 10000);
    twoSizes("setup dialog qualities of N resolutions", setupResolutions, 1000);
    twoSizes("codes of N media sources", sourceCodes, 1000);
    twoSizes("driver names of N sources", driverSourceNames, 1000);
    twoSizes("driver names of N media", driverMediaNames, 1000);
    if (argc > 1 && std::string(argv[1]) == "--lists") {
        return 0;
    }
    twoSizes(
        "configuration window, N label formats", [&](int n) { return loadModels(root, n); }, 10000);
    if (argc > 1 && std::string(argv[1]) == "--models") {
        return 0;
    }
    std::vector<double> runs;
    for (const int count : {1000, 10000, 100000}) {
        makeDatabase(root, count);
        KeepingOutput output;
        output.kept = (root + QStringLiteral("/labels-%1.qof").arg(count)).toStdString();
        std::filesystem::remove(output.kept);
        const double ms = medianMs(3, [&] { runLabels(root, output); });
        std::printf("%-52s %10.1f\n",
                    ("label run, " + std::to_string(count) + " addresses").c_str(), ms);
        runs.push_back(ms);
    }
    ratio("label run 10,000 / 1,000", runs[0], runs[1]);
    ratio("label run 100,000 / 10,000", runs[1], runs[2]);

    // 100,000 addresses at 30 a sheet make 3,334 pages: print 1,000 and 10,000 of a larger run.
    makeDatabase(root, 300000);
    KeepingOutput output;
    output.kept = (root + QStringLiteral("/labels-300000.qof")).toStdString();
    runLabels(root, output);
    std::vector<double> prints;
    for (const int pages : {1000, 10000}) {
        const std::string pdf = (root + QStringLiteral("/print-%1.pdf").arg(pages)).toStdString();
        const double ms = medianMs(1, [&] { printPages(output.kept, pages, pdf); });
        std::printf("%-52s %10.1f\n",
                    ("viewer print run to PDF, " + std::to_string(pages) + " pages").c_str(), ms);
        prints.push_back(ms);
    }
    ratio("viewer print run 10,000 / 1,000 pages", prints[0], prints[1]);
    return 0;
}

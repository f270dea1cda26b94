#include "platform/printing/PrinterDevice.h"

#include <QLoggingCategory>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace qof::printing {
namespace {

std::vector<std::string> g_messages;

void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& message) {
    g_messages.push_back(std::string(context.category) + ": " + message.toStdString());
}

// A skipped printer statement is silent by default and leaves its reason under its logging
// category when that is turned on.
TEST(SkippedStatement, LeavesATraceWhenItsCategoryIsOn) {
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    const auto failing = [] { throw PrinterError("the queue refused the paper"); };

    g_messages.clear();
    EXPECT_FALSE(bestEffort(failing));
    EXPECT_TRUE(g_messages.empty());

    QLoggingCategory::setFilterRules(QStringLiteral("qof.printing.skipped.debug=true"));
    EXPECT_FALSE(bestEffort(failing));
    EXPECT_TRUE(bestEffort([] {}));
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(previous);

    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_EQ(g_messages.front(),
              "qof.printing.skipped: printer statement skipped: the queue refused the paper");
}

} // namespace
} // namespace qof::printing

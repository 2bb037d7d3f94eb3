/*
 * Sends good and bad requests through `CurlHttp` to a server on this machine, and compares all
 * answers with a table. Whatever is refused or fails must still be answered, with status 0 and no
 * body.
 */
#include "host/services/curl_http.hpp"

#include "support/loopback_server.hpp"

#include <gtest/gtest.h>

namespace dunmarrow {
namespace {

using namespace std::chrono_literals;

TEST(CurlHttp, AnswersEachRequestOnceAndLater) {
    LoopbackServer server;
    server.serve("/page", "hello");
    server.serve("/moved", "/page", 302);
    server.serve("/broken", "oops", 500);
    server.serve("/huge", std::string(2000, 'x'));
    server.serve("/to-file", "file:///etc/passwd", 302);
    server.serve("/loop", "/loop", 302);

    const std::string host = server.address();
    const std::map<std::string, std::string> expected{{host + "/page", "200 hello"},  {host + "/moved", "200 hello"},
                                                      {host + "/broken", "500 oops"}, {host + "/huge", "0 "},
                                                      {host + "/to-file", "0 "},      {host + "/loop", "0 "},
                                                      {"file:///etc/passwd", "0 "},   {"not an address", "0 "}};

    CurlHttp http;
    // The 2000 bytes of "/huge" exceed this, so it counts as a failure and no part of the body is
    // delivered.
    http.limits.largestBody = 1000;
    std::map<std::string, std::string> answers;
    // Appending shows up a second answer, which would read "200 hello200 hello".
    for (const auto& [url, answer] : expected)
        http.get(url, [&](const HttpResponse& got) { answers[url] += std::to_string(got.status) + " " + got.body; });
    // No answer may come from within `get` itself, only from `poll`.
    EXPECT_TRUE(answers.empty());
    for (; http.busy(); std::this_thread::sleep_for(1ms))
        http.poll();
    EXPECT_EQ(answers, expected);
}

} // namespace
} // namespace dunmarrow

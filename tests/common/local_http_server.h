#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace PexoraTest
{
// A one-thread HTTP server on 127.0.0.1 and a free port that answers every connection with the same
// canned response, so network code is tested without the internet.
class CLocalHttpServer
{
public:
    // A complete response: status line, headers and body.
    static std::string Response(int status, const std::string& body);

    // An empty response makes the server read the request and then never answer.
    explicit CLocalHttpServer(std::string response);
    ~CLocalHttpServer();
    CLocalHttpServer(const CLocalHttpServer&) = delete;
    CLocalHttpServer& operator=(const CLocalHttpServer&) = delete;

    // "http://127.0.0.1:<port>" followed by path.
    std::string Url(const std::string& path = "/") const;
    int RequestCount() const { return m_requests.load(); }
    std::string LastRequestLine() const;

private:
    void Serve();
    void Answer(int connection);

    std::string m_response;
    int m_listener = -1;
    int m_wake[2] = {-1, -1};  // written to on shutdown so the serving thread leaves poll
    int m_port = 0;
    std::atomic<int> m_requests = 0;
    mutable std::mutex m_mutex;
    std::string m_lastRequestLine;
    std::thread m_thread;
};
}  // namespace PexoraTest

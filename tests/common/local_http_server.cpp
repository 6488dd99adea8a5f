/*
 * Serves one canned HTTP response from a background thread over a loopback socket. The constructor
 * opens the listener and a wake pipe before it starts the thread, which then takes connections one
 * at a time. Each wait watches the pipe too, so the destructor can end the thread even in the
 * middle of a request.
 */
#include "tests/common/local_http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace PexoraTest
{
namespace
{
const char* ReasonOf(int status)
{
    switch (status)
    {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Waits for the connection or the wake pipe; false when the server is shutting down.
bool WaitReadable(int fd, int wake)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {wake, POLLIN, 0}};
    // There is no timeout, and a failed poll, such as one interrupted by a signal, is tried again.
    // The wake byte is never read, so after shutdown begins each later wait returns false as well.
    while (poll(fds, 2, -1) < 0)
        ;
    return (fds[1].revents & POLLIN) == 0;
}
}  // namespace

std::string CLocalHttpServer::Response(int status, const std::string& body)
{
    return "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) +
           "\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
           std::to_string(body.size()) + "\r\n\r\n" + body;
}

CLocalHttpServer::CLocalHttpServer(std::string response) : m_response(std::move(response))
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(m_listener, 8) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        pipe2(m_wake, O_CLOEXEC) != 0)
        throw std::runtime_error("local HTTP server could not listen");
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
}

CLocalHttpServer::~CLocalHttpServer()
{
    // The thread must be joined before the descriptors close, since it polls them until it sees
    // this byte.
    [[maybe_unused]] const ssize_t written = write(m_wake[1], "x", 1);
    m_thread.join();
    close(m_listener);
    close(m_wake[0]);
    close(m_wake[1]);
}

std::string CLocalHttpServer::Url(const std::string& path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string CLocalHttpServer::LastRequestLine() const
{
    std::lock_guard lock(m_mutex);
    return m_lastRequestLine;
}

void CLocalHttpServer::Serve()
{
    while (WaitReadable(m_listener, m_wake[0]))
    {
        const int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        Answer(connection);
        close(connection);
    }
}

void CLocalHttpServer::Answer(int connection)
{
    std::string request;
    char buffer[1024];
    // Headers may arrive in pieces, so it reads until the blank line that ends them. "GET /a
    // HTTP/1.1" with its headers leaves just that first line in m_lastRequestLine.
    while (request.find("\r\n\r\n") == std::string::npos && WaitReadable(connection, m_wake[0]))
    {
        const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        request.append(buffer, static_cast<size_t>(got));
    }
    {
        std::lock_guard lock(m_mutex);
        m_lastRequestLine = request.substr(0, request.find("\r\n"));
    }
    // Counted after the line is stored, so a test that sees the new count can already read that
    // request's line.
    ++m_requests;
    if (m_response.empty())
    {
        WaitReadable(connection, m_wake[0]);  // hold the connection open until the client gives up
        return;
    }
    for (size_t sent = 0; sent < m_response.size();)
    {
        // One send may take only part of the response. MSG_NOSIGNAL makes a client that hung up an
        // error here instead of a SIGPIPE that ends the process.
        const ssize_t wrote =
            send(connection, m_response.data() + sent, m_response.size() - sent, MSG_NOSIGNAL);
        if (wrote <= 0)
            return;
        sent += static_cast<size_t>(wrote);
    }
}
}  // namespace PexoraTest

// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/speech/ssip_stand_in.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace gf::test {

namespace {

// Counts a short write as failure too, so a true result means the whole reply went out.
// MSG_NOSIGNAL turns a client that has hung up into an error return; without it SIGPIPE would end
// the whole test process.
bool Send(int client, const std::string& reply) {
  return ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(reply.size());
}

std::string Upper(std::string text) {
  // The cast to unsigned char matters because toupper is undefined for negative values, which
  // bytes of UTF-8 text can be where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The reply SSIP gives each command the game's library sends.
std::string ReplyTo(const std::string& command) {
  // Prefixes are tried in order, so the two SET SELF lines must stay above the bare "SET ", which
  // matches them as well: "set self priority" has to get 202, not 200.
  const std::string c = Upper(command);
  if (c.starts_with("SET SELF CLIENT_NAME")) return "208 OK CLIENT NAME SET\r\n";
  if (c.starts_with("SET SELF PRIORITY")) return "202 OK PRIORITY SET\r\n";
  if (c.starts_with("CANCEL")) return "210 OK CANCELED\r\n";
  if (c.starts_with("QUIT")) return "231 HAPPY HACKING\r\n";
  if (c.starts_with("SET ")) return "200 OK SET\r\n";
  return "300 ERR UNKNOWN COMMAND\r\n";
}

}  // namespace

SsipStandIn::SsipStandIn(std::function<void(const std::string&)> told)
    : told_(std::move(told)), socket_(folder_ / "ssip.sock") {
  listener_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and the copy stops one byte short of the field, so the path stays
  // terminated.
  std::strncpy(address.sun_path, socket_.c_str(), sizeof address.sun_path - 1);
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0)
    throw std::runtime_error("the stand-in speech service cannot listen on " + socket_.string());
  // Started last: Serve uses listener_ at once, and a constructor that throws above leaves no
  // thread to join. The socket already listens here, so a client may connect before the thread
  // reaches accept4.
  server_ = std::thread([this] { Serve(); });
}

SsipStandIn::~SsipStandIn() {
  ::shutdown(listener_, SHUT_RDWR);  // ends the accept
  // The thread has to be done with listener_ before it is closed, or accept4 could run on a
  // descriptor number already given to something else.
  server_.join();
  ::close(listener_);
}

std::vector<std::string> SsipStandIn::Asked() {
  // The server's thread may be adding to the list, so the copy is made under the lock.
  std::lock_guard<std::mutex> lock(mutex_);
  return asked_;
}

std::vector<std::string> SsipStandIn::Said() {
  std::vector<std::string> said;
  // Works on the copy Asked returns, so no lock is held here. "say hello" gives "hello": 4 is the
  // length of "say ".
  for (const std::string& a : Asked())
    if (a.starts_with("say ")) said.push_back(a.substr(4));
  return said;
}

void SsipStandIn::Keep(std::string what) {
  std::lock_guard<std::mutex> lock(mutex_);
  // Runs on the server's thread with mutex_ held, so the callback must not call Asked or Said,
  // which would lock it again. It also has to come before the move below, which gives the text
  // away.
  if (told_) told_(what);
  asked_.push_back(std::move(what));
}

void SsipStandIn::Serve() {
  for (;;) {
    // A second client waits in the listen queue until Talk is done with the first. The
    // destructor's shutdown makes this call fail, which is the way out of the loop.
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) return;
    Talk(client);
    ::close(client);
  }
}

// Lines end in CR LF; a message's text follows SPEAK up to a line of one
// dot, a dot at the start of its lines doubled.
void SsipStandIn::Talk(int client) {
  // Bytes received but not yet split into lines. One recv may bring half a line or several lines,
  // so it is read again only when no full line is left here.
  std::string pending;
  bool inMessage = false;
  std::string message;
  int queued = 0;
  char buffer[4096];
  for (;;) {
    const auto end = pending.find("\r\n");
    if (end == std::string::npos) {
      const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      pending.append(buffer, static_cast<std::size_t>(n));
      continue;
    }
    std::string line = pending.substr(0, end);
    pending.erase(0, end + 2);
    if (inMessage) {
      if (line == ".") {
        inMessage = false;
        // Kept before the reply is sent, so a client that has its answer can count on Asked
        // already holding the message.
        Keep("say " + message);
        message.clear();
        // The number counts messages from 1 for each connection: the first gets "225-1", then the
        // closing 225 line. The hyphen says another line follows.
        if (!Send(client, "225-" + std::to_string(++queued) + "\r\n225 OK MESSAGE QUEUED\r\n")) return;
      } else {
        // Undoes the doubling: "..hi" becomes ".hi". The lone dot was dealt with above, so it
        // never gets here.
        if (line.starts_with("..")) line.erase(0, 1);
        message += (message.empty() ? "" : "\n") + line;
      }
      continue;
    }
    if (Upper(line) == "SPEAK") {
      inMessage = true;
      if (!Send(client, "230 OK RECEIVING DATA\r\n")) return;
      continue;
    }
    if (Upper(line).starts_with("CANCEL")) Keep("cancel");
    if (!Send(client, ReplyTo(line))) return;
  }
}

}  // namespace gf::test

#pragma once
// Checks on addresses handed to outside services (page opener, web fetch): the
// game passes feed links through unchanged, so anything may arrive here.

#include <initializer_list>
#include <string>
#include <string_view>

namespace hover::url {

// The scheme in lower case ("HTTP://x" -> "http"), or empty when the address
// does not start with a well-formed scheme followed by ':'.
std::string scheme(std::string_view address);

// Why `address` may not be used, or empty when it may: it must have one of
// `allowed` (lower case) as its scheme, no spaces or control characters, and
// "//" followed by a host (for http and https, a well-formed host and port).
std::string problem(std::string_view address, std::initializer_list<std::string_view> allowed);

// True for an http or https address whose host is this machine's loopback
// interface ("localhost", "127.x.x.x", "[::1]").
bool isLoopback(std::string_view address);

}  // namespace hover::url

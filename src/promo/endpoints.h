#pragma once
// The two web services of the cross-promotion code, read from "data/endpoints.dat":
//     endpoints {
//     	launcher = "promo.example.org"
//     	newsletter = "mail.example.org:8080"
//     }
// Each is a host, or a host and a port. Both ship empty, and while a host is empty
// nothing is sent to it.

#include <string>

/// The launcher's version check asks this path on its host.
inline constexpr const char* kLauncherPath = "/launcher_velmorawww/launcher.php";

/// A host with its port, as a setting gives it.
struct TEndpoint {
    std::string host;  ///< empty: switched off
    int port = 80;
    /// The host as written in the setting, with ":port" when one was given.
    std::string address;
};

/// The setting under `key` of the endpoints file in the resource folder. A value that is
/// no plain host name or address with an optional port of 1 to 65535 counts as empty.
TEndpoint ReadEndpoint(const std::string& key);
/// Parses one setting value as above.
TEndpoint ParseEndpoint(const std::string& value);

/// "http://" + the launcher host + kLauncherPath, or "" while the host is empty.
std::string LauncherAddress();
/// The newsletter's host and port.
TEndpoint NewsletterEndpoint();

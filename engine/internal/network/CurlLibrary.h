#pragma once

#include <string>

#include <curl/curl.h>

namespace engine {
namespace network {

// libcurl's functions that the desktop's transfers use, from the library loaded when the first
// transfer goes out rather than with the program: a run that never reaches the network (offline,
// or with no server) does not load it and the score of libraries it brings (TLS, Kerberos, LDAP,
// SSH).
struct CurlLibrary {
    // The name the development library's link name stands for.
    static constexpr const char* NAME = "libcurl.so.4";

    decltype(&curl_multi_init) multi_init;
    decltype(&curl_multi_cleanup) multi_cleanup;
    decltype(&curl_multi_wakeup) multi_wakeup;
    decltype(&curl_multi_add_handle) multi_add_handle;
    decltype(&curl_multi_remove_handle) multi_remove_handle;
    decltype(&curl_multi_perform) multi_perform;
    decltype(&curl_multi_poll) multi_poll;
    decltype(&curl_multi_info_read) multi_info_read;
    decltype(&curl_easy_init) easy_init;
    decltype(&curl_easy_cleanup) easy_cleanup;
    decltype(&curl_easy_setopt) easy_setopt;
    decltype(&curl_easy_getinfo) easy_getinfo;
    decltype(&curl_easy_strerror) easy_strerror;
    decltype(&curl_slist_append) slist_append;
    decltype(&curl_slist_free_all) slist_free_all;
};

// The library, loaded and set up for the process on the first call (main thread, before any
// transfer thread exists); null when it cannot be loaded or lacks a function, `why` then saying
// so. Later calls give the same answer.
const CurlLibrary* loadCurlLibrary(std::string& why);

}  // namespace network
}  // namespace engine

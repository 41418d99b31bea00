#pragma once
/* The program's network library, "libOrvalisNetwork.so" beside the executable:
 * the one way anything in the bundle reaches the web. The page fetcher and the
 * updater framework both load it through the trusted loader and speak this
 * plain C interface. Only plain C types cross it, and no C++ exception.
 *
 * Its one policy holds for every fetch: an https: address with a host only, the
 * server's certificate verified, at most kNetworkMaxRedirects redirections and
 * each to an https: address, the headers of each answer within
 * kNetworkMaxHeaderBytes, the whole answer within the caller's time limit and
 * its body, as sent and once decompressed, no larger than its size limit. */
#ifdef __cplusplus
extern "C" {
#endif

/* Raised each time the interface changes; a caller refuses any other. */
#define ORVALIS_NETWORK_INTERFACE_VERSION 2
#define ORVALIS_NETWORK_LIBRARY "libOrvalisNetwork.so"
#define ORVALIS_NETWORK_ENTRY "OrvalisNetworkEntry"

enum { kNetworkMaxRedirects = 5 };
/* Real servers send a few kilobytes of headers; a server that sends more is
 * refused rather than held in memory. */
enum { kNetworkMaxHeaderBytes = 64 * 1024 };

/* Why a fetch failed. */
enum {
  kFetchOk = 0,
  kFetchAddressRefused = 1,   /* not a complete https: address */
  kFetchHostNotFound = 2,     /* no such host */
  kFetchTimeout = 3,          /* no whole answer within the time limit */
  kFetchTooLarge = 4,         /* beyond the size limit */
  kFetchRedirectRefused = 5,  /* redirected to an address that is not https: */
  kFetchTooManyRedirects = 6, /* more than kNetworkMaxRedirects redirections */
  kFetchFailed = 7            /* any other failure: TLS, connection, HTTP error... */
};

typedef struct OrvalisFetch OrvalisFetch;

typedef struct {
  void* context;
  /* Data received of the answer, and its whole size when known (else -1); may
   * be null. */
  void (*progress)(void* context, long long received, long long total);
  /* Called once, on the event loop: with kFetchOk the whole body and the
   * Content-Type header as sent, else the kind and a readable reason. The fetch
   * is over and frees itself afterwards: it is not to be cancelled any more. */
  void (*finished)(void* context, int failure, const char* reason, const char* data, long long size,
                   const char* contentType);
} OrvalisFetchHost;

typedef struct OrvalisNetworkInterface {
  int interfaceVersion;
  /* Starts fetching `url`; every outcome, a refused address and a failure to
   * start included, comes later through `host->finished`. Null only when `host`
   * has no `finished`, a limit is not positive, or no memory is left for the
   * fetch itself. `host` is copied. */
  OrvalisFetch* (*start)(const char* url, int timeLimitMs, long long maxBytes, const OrvalisFetchHost* host);
  /* Stops a fetch that has not finished yet and frees it; nothing is called back. */
  void (*cancel)(OrvalisFetch* fetch);
  /* For tests: every fetch under way reaches its time limit now. */
  void (*expireTimeLimitsForTesting)(void);
} OrvalisNetworkInterface;

/* The one symbol the library exports. */
const OrvalisNetworkInterface* OrvalisNetworkEntry(void);

#ifdef __cplusplus
}
#endif

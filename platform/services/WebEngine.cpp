// The system's web engine behind the web view: WPE WebKit, drawing into
// shared-memory frames of the exportable fdo backend. Every engine call runs
// on one thread of its own, which runs the engine's GLib main context; what
// the engine reports goes to the main queue.
#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>

#include <dirent.h>
#include <fcntl.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include "platform/core/DispatchQueue.hpp"
#include "platform/core/Log.hpp"
#include "platform/foundation/Folders.hpp"
#include "platform/foundation/Json.hpp"
#include "platform/foundation/URL.hpp"
#include "platform/graphics/UIImage.hpp"
#include "platform/services/WKWebView.hpp"

namespace platform {
namespace {

// Pixels per point of the engine's pictures: sharp in the program's
// pictures, which are drawn at twice the point size.
constexpr double kEngineScale = 2;

// The cast to unsigned char matters: std::tolower on a negative char, which a byte above 0x7F can
// be, is undefined behaviour. The results are compared with other text (site names with the
// caller's hosts, header names with "cookie"), so the other side has to be in lower case already.
std::string lowerText(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Milliseconds of the steady clock, so setting the wall clock does not make input events run
// backwards. The cast keeps the low 32 bits, and the value starts again from zero after 2^32 ms,
// about 49.7 days.
std::uint32_t eventTime() {
    using namespace std::chrono;
    return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// --- The engine's thread ---

class EngineThread {
public:
    // The first caller constructs the thread and is held in the constructor until run() has
    // reported. Nothing in run() before that report may call shared(): it would wait for the
    // static whose construction is waiting for it.
    static EngineThread& shared() {
        // Never destroyed: the engine runs until the process ends, stopped
        // at exit before the libraries it uses go.
        static EngineThread* thread = new EngineThread;
        return *thread;
    }

    // Runs `work` on the engine's thread, after work posted before it.
    void post(std::function<void()> work) {
        {
            // The lock covers the queue alone and is let go before the wake. After stop() new work
            // is dropped without a word, so a callback carried by such work is not called.
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            queue_.push_back(std::move(work));
        }
        // GLib remembers a wake that finds nobody waiting: the next iteration then returns without
        // blocking. Work queued between the end of drain() and the next blocking turn is therefore
        // picked up at once.
        g_main_context_wakeup(context_);
    }

    // Set in the constructor before shared() hands the object out and not written afterwards, so
    // it is read without the lock. The same holds for the token.
    bool started() const { return usable_; }
    // A name of the run that pages cannot guess, for the bridge's events.
    const std::string& token() const { return token_; }

private:
    // The order counts. The token and the environment are set before the thread exists, because
    // other threads may read both and child processes copy the environment when they start.
    EngineThread() {
        // Two random numbers written out in decimal. The token holds digits alone, so it can be
        // spliced into the string literals of the scripts without escaping.
        std::random_device random;
        token_ = std::to_string(random()) + std::to_string(random());
        // The engine's processes start with this environment: no desktop
        // accessibility bus to look for.
        setenv("NO_AT_BRIDGE", "1", 0);
        context_ = g_main_context_default();
        std::promise<bool> ready;
        auto started = ready.get_future();
        // `ready` lives on this stack frame and is lent to the thread. The constructor waits for
        // the value below, and run() must not touch the promise again once it has set it, since
        // this frame may be gone by then.
        std::thread([this, &ready] { run(ready); }).detach();
        usable_ = started.get();
        // Exit handlers run in the reverse order of their registration, so this one comes before
        // the handlers and static destructors that were registered earlier.
        std::atexit([] { shared().stop(); });
    }

    void run(std::promise<bool>& ready) {
        // Makes this thread the owner of the context and the place where asynchronous engine calls
        // made here deliver their results. Sources attached to the thread's default context, such
        // as the release timer of ~PageSide(), run here too.
        g_main_context_push_thread_default(context_);
        loop_ = g_main_loop_new(context_, FALSE);
        // The loader has to name the backend library before anything else of it is used, and &&
        // leaves the second step out when the first fails. A failure is logged and reported
        // through started(); the thread still goes on to serve its queue.
        const bool ok = wpe_loader_init("libWPEBackend-fdo-1.0.so.1") && wpe_fdo_initialize_shm();
        if (!ok) log(LogLevel::Error, "web engine: the fdo backend could not start");
        ready.set_value(ok);
        // The context is turned by hand, so that posted work gets its turn after each round of the
        // engine's own sources. The iteration blocks while there is nothing to do, and the wake
        // from post() makes it return.
        while (!quit_) {
            g_main_context_iteration(context_, TRUE);
            drain();
        }
    }

    // Takes one piece of work at a time and runs it with the lock released: work may call post()
    // itself, and the mutex is not recursive. Work posted meanwhile is run in the same pass, in
    // order, and the engine's own sources wait until the queue is empty.
    void drain() {
        for (;;) {
            std::function<void()> work;
            {
                std::lock_guard lock(mutex_);
                if (queue_.empty()) return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            work();
        }
    }

    // At exit the engine's thread is parked, not ended: the engine is not
    // made to let its own thread go, and a parked thread touches nothing
    // while the process takes itself down.
    void stop() {
        {
            // The flag and the parking job are set under one lock, which makes that job the last
            // in the queue: post() refuses anything after it. A second call finds the flag and
            // returns.
            std::lock_guard lock(mutex_);
            if (stopped_) return;
            stopped_ = true;
            queue_.push_back([this] {
                std::unique_lock lock(mutex_);
                parked_ = true;
                parkedChanged_.notify_all();
                // The predicate is never true, so the thread does not come back from here, even
                // after a spurious wake. Waiting releases the mutex, which stop() needs to read
                // parked_.
                parkedChanged_.wait(lock, [] { return false; });
            });
        }
        g_main_context_wakeup(context_);
        std::unique_lock lock(mutex_);
        // Work queued earlier runs before the thread parks, so this may take a while; after two
        // seconds the exit goes on regardless. If the thread parked before this line, the
        // predicate is already true and there is no wait.
        parkedChanged_.wait_for(lock, std::chrono::seconds(2), [this] { return parked_; });
    }

    GMainContext* context_ = nullptr;
    GMainLoop* loop_ = nullptr;
    // Guards queue_, stopped_ and parked_. The other members are written by the constructor or by
    // the engine's thread and are not covered by it.
    std::mutex mutex_;
    std::deque<std::function<void()>> queue_;
    bool stopped_ = false;
    bool parked_ = false;
    std::condition_variable parkedChanged_;
    bool quit_ = false;
    bool usable_ = false;
    std::string token_;
};

// The engine starts its processes handing down every descriptor not marked
// close-on-exec: the program's sockets and files (a server it listens with,
// its connections) would live on in a web process, which renders pages of
// other hosts. Each is marked before the engine may start one.
void keepDescriptorsFromTheEngine() {
    // A pass marks the descriptors open at that moment, so it is repeated when a store's context
    // is made, when a page opens and before load() and loadHTML() start their load. If the folder
    // cannot be opened, nothing is marked.
    DIR* folder = opendir("/proc/self/fd");
    if (!folder) return;
    // The folder being read has a descriptor too, which shows up in its own listing; it is left
    // alone because closedir() ends it below.
    const int own = dirfd(folder);
    while (auto* entry = readdir(folder)) {
        const int fd = std::atoi(entry->d_name);
        // atoi gives 0 for the entries "." and "..", so the test for the three standard streams
        // passes over these as well. The standard streams stay open for the engine's processes.
        if (fd <= 2 || fd == own) continue;
        // Another thread may have closed the descriptor since the listing; fcntl then gives -1 and
        // the entry is skipped. The other flags are read first and written back with the new one.
        const int flags = fcntl(fd, F_GETFD);
        if (flags >= 0 && !(flags & FD_CLOEXEC)) fcntl(fd, F_SETFD, flags | FD_CLOEXEC);
    }
    closedir(folder);
}

// Runs on the main queue, unless the side it reports to went meanwhile.
template <typename Side>
void toMain(const std::shared_ptr<Side>& side, std::function<void(Side&)> work) {
    // The queued task holds no ownership, so it does not prolong the side's life; lock() keeps it
    // alive just while `work` runs. For a PageLink this is not enough to know that the web view is
    // still there, which is why the tasks also test link.client.
    std::weak_ptr<Side> weak = side;
    DispatchQueue::main().async([weak, work = std::move(work)] {
        if (auto held = weak.lock()) work(*held);
    });
}

// --- Data stores: one engine context each ---

SoupCookie* soupCookie(const WKHTTPCookie& cookie) {
    // A leading dot makes the cookie valid for subdomains: example.com becomes ".example.com"
    // unless the cookie is host-only, in which case the name stays bare. The temporary string
    // lives until the call ends. The -1 gives a cookie without an expiry, one for the session, and
    // the caller must free the result with soup_cookie_free().
    SoupCookie* soup = soup_cookie_new(cookie.name.c_str(), cookie.value.c_str(),
                                       cookie.hostOnly ? cookie.domain.c_str() : ("." + cookie.domain).c_str(),
                                       cookie.path.empty() ? "/" : cookie.path.c_str(), -1);
    soup_cookie_set_secure(soup, cookie.secure);
    soup_cookie_set_http_only(soup, cookie.httpOnly);
    // The program's cookies never ride along on another site's requests.
    soup_cookie_set_same_site_policy(soup, SOUP_SAME_SITE_POLICY_STRICT);
    return soup;
}

// Names other than these two add nothing, so a set without them gives 0. The program's one disk
// cache type stands for both of the engine's caches: clearing the disk alone would leave copies in
// memory that pages could still be served from.
WebKitWebsiteDataTypes engineTypes(const std::set<std::string>& types) {
    int out = 0;
    if (types.contains(WKWebsiteDataTypeCookies)) out |= WEBKIT_WEBSITE_DATA_COOKIES;
    if (types.contains(WKWebsiteDataTypeDiskCache))
        out |= WEBKIT_WEBSITE_DATA_DISK_CACHE | WEBKIT_WEBSITE_DATA_MEMORY_CACHE;
    return static_cast<WebKitWebsiteDataTypes>(out);
}

// How long a closed page's view stays with the engine before it goes.
constexpr unsigned kReleaseDelayMs = 2000;

// The engine thread's side of a store.
struct ContextSide {
    // Null until the job posted by the SystemStore constructor has run. This side holds the
    // reference; everything in the struct is touched on the engine's thread, so it has no lock.
    WebKitWebContext* context = nullptr;
    // Cookie changes and data removals handed to the engine whose callback has not come yet. Loads
    // wait for it to reach zero.
    int pendingCookies = 0;
    std::vector<std::function<void()>> afterCookies;

    // The list is moved out before it is run, because a piece of work may put new entries into
    // afterCookies, and that must not change the vector being walked. Example: two cookies are set
    // and a load follows; the first callback takes the count from 2 to 1 and returns, the second
    // takes it to 0 and starts the load.
    void cookieDone() {
        if (--pendingCookies > 0) return;
        auto waiting = std::move(afterCookies);
        for (auto& work : waiting) work();
    }
    // Runs `work` once every cookie the program set has reached the jar.
    void whenCookiesSettled(std::function<void()> work) {
        // With nothing pending, `work` runs at once, inside this call. Otherwise it runs later,
        // from the callback of the last change, when its page may have closed; callers therefore
        // capture weak pointers.
        if (pendingCookies == 0) {
            work();
        } else {
            afterCookies.push_back(std::move(work));
        }
    }
    // Runs wherever the last owner lets go. SystemStore passes its share to the engine's thread,
    // and the pages that hold a share live there, so that the context is released on that thread.
    ~ContextSide() {
        if (context) g_object_unref(context);
    }
};

// The program's handle on a store. Its methods do not wait: they post to the engine's thread with
// their own share of side_, and results come back on the main queue. Since posted work runs in
// order, the job that makes the context has run before the job of any later method looks at it.
class SystemStore final : public WKStoreEngine, public std::enable_shared_from_this<SystemStore> {
public:
    // The folders are looked up on the calling thread and copied into the job. For a store that is
    // not persistent both paths stay empty and the job does not use them.
    explicit SystemStore(bool persistent) : side_(std::make_shared<ContextSide>()) {
        std::filesystem::path data, cache;
        if (persistent) {
            data = Folders::dataDirectory() / "web";
            cache = Folders::cachesDirectory() / "web";
        }
        EngineThread::shared().post([side = side_, persistent, data, cache] {
            keepDescriptorsFromTheEngine();
            WebKitWebContext* context = nullptr;
            if (persistent) {
                WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
                    "base-data-directory", data.c_str(), "base-cache-directory", cache.c_str(), nullptr);
                // The context takes its own reference to the manager, so the one from the
                // constructor call is given back right away.
                context = webkit_web_context_new_with_website_data_manager(manager);
                g_object_unref(manager);
                std::error_code ignored;
                // The folder has to be there before the cookie file in it is named below. The
                // error is swallowed, so a folder that already exists or cannot be made does not
                // stop the context from being created.
                std::filesystem::create_directories(data, ignored);
                webkit_cookie_manager_set_persistent_storage(webkit_web_context_get_cookie_manager(context),
                                                             (data / "cookies.sqlite").c_str(),
                                                             WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
            } else {
                // An ephemeral context keeps cookies and caches in memory; they go with the
                // context.
                context = webkit_web_context_new_ephemeral();
            }
            webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
            auto* cookies = webkit_web_context_get_cookie_manager(context);
            webkit_cookie_manager_set_accept_policy(cookies, WEBKIT_COOKIE_POLICY_ACCEPT_NO_THIRD_PARTY);
            // A certificate problem ends the load rather than being passed over. The page hears of
            // it through "load-failed-with-tls-errors", which PageSide reports as
            // ServerCertificateUntrusted.
            webkit_website_data_manager_set_tls_errors_policy(webkit_web_context_get_website_data_manager(context),
                                                              WEBKIT_TLS_ERRORS_POLICY_FAIL);
            side->context = context;
        });
    }
    ~SystemStore() override {
        // The context goes on the engine's thread, after its views.
        EngineThread::shared().post([side = std::move(side_)]() mutable { side.reset(); });
    }

    // A page takes a share of this, so its view is made in the store's context and its loads wait
    // on the store's cookie count. That share also keeps the context alive while the page still
    // needs it.
    const std::shared_ptr<ContextSide>& side() const { return side_; }

    void setCookie(const WKHTTPCookie& cookie, std::function<void()> done) override {
        change(cookie, true, std::move(done));
    }
    void deleteCookie(const WKHTTPCookie& cookie, std::function<void()> done) override {
        change(cookie, false, std::move(done));
    }

    // `done` must hold a function, as it is called without a test. It runs on the main queue, and
    // when the engine reports an error the list is null and `done` gets no records.
    void fetchRecords(const std::set<std::string>& types,
                      std::function<void(std::vector<WKWebsiteDataRecord>)> done) override {
        EngineThread::shared().post([side = side_, types, done = std::move(done)]() mutable {
            auto* manager = webkit_web_context_get_website_data_manager(side->context);
            // A GLib callback is a plain function with one pointer for data, so it cannot capture.
            // The requested types and `done` travel in this heap object, which the callback takes
            // into a unique_ptr before anything else.
            auto* call = new std::pair<std::set<std::string>, decltype(done)>(types, std::move(done));
            webkit_website_data_manager_fetch(
                manager, engineTypes(types), nullptr,
                [](GObject* object, GAsyncResult* result, gpointer data) {
                    std::unique_ptr<
                        std::pair<std::set<std::string>, std::function<void(std::vector<WKWebsiteDataRecord>)>>>
                        call(static_cast<
                             std::pair<std::set<std::string>, std::function<void(std::vector<WKWebsiteDataRecord>)>>*>(
                            data));
                    GList* list =
                        webkit_website_data_manager_fetch_finish(WEBKIT_WEBSITE_DATA_MANAGER(object), result, nullptr);
                    std::vector<WKWebsiteDataRecord> records;
                    for (GList* item = list; item; item = item->next) {
                        auto* data = static_cast<WebKitWebsiteData*>(item->data);
                        WKWebsiteDataRecord record{lowerText(webkit_website_data_get_name(data)), {}};
                        const auto kinds = webkit_website_data_get_types(data);
                        // The engine's kinds are turned back into the program's names, and just
                        // those that were asked for. A record with cookies and memory cache, asked
                        // for the disk cache type, comes out with the disk cache type alone; a
                        // record left with no type is not reported.
                        if ((kinds & WEBKIT_WEBSITE_DATA_COOKIES) && call->first.contains(WKWebsiteDataTypeCookies))
                            record.dataTypes.insert(WKWebsiteDataTypeCookies);
                        if ((kinds & (WEBKIT_WEBSITE_DATA_DISK_CACHE | WEBKIT_WEBSITE_DATA_MEMORY_CACHE)) &&
                            call->first.contains(WKWebsiteDataTypeDiskCache))
                            record.dataTypes.insert(WKWebsiteDataTypeDiskCache);
                        if (!record.dataTypes.empty()) records.push_back(std::move(record));
                    }
                    g_list_free_full(list, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
                    DispatchQueue::main().async(
                        [done = std::move(call->second), records = std::move(records)] { done(records); });
                },
                call);
        });
    }

    // Works in two steps, because the engine removes records and not host names: it fetches the
    // records of the given types, picks those whose name is in `hosts`, then asks for their
    // removal. The record names are put in lower case for the comparison and `hosts` is taken as
    // it is, so the caller must pass lower case.
    void removeData(const std::set<std::string>& types, const std::vector<std::string>& hosts,
                    std::function<void()> done) override {
        EngineThread::shared().post([side = side_, types, hosts, done = std::move(done)]() mutable {
            struct Removal {
                std::shared_ptr<ContextSide> side;
                WebKitWebsiteDataTypes types;
                std::set<std::string> hosts;
                std::function<void()> done;
            };
            auto* removal = new Removal{side, engineTypes(types), {hosts.begin(), hosts.end()}, std::move(done)};
            // Counted like a cookie change, so that a load asked for after this one waits for it
            // and does not go out with cookies that are about to be removed.
            ++side->pendingCookies;
            webkit_website_data_manager_fetch(
                webkit_web_context_get_website_data_manager(side->context), removal->types, nullptr,
                [](GObject* object, GAsyncResult* result, gpointer data) {
                    // Held by a plain pointer on purpose: this callback passes the object on to
                    // the removal's callback, which is the one that owns and deletes it.
                    auto* removal = static_cast<Removal*>(data);
                    auto* manager = WEBKIT_WEBSITE_DATA_MANAGER(object);
                    GList* list = webkit_website_data_manager_fetch_finish(manager, result, nullptr);
                    GList* chosen = nullptr;
                    for (GList* item = list; item; item = item->next) {
                        auto* record = static_cast<WebKitWebsiteData*>(item->data);
                        if (removal->hosts.contains(lowerText(webkit_website_data_get_name(record))))
                            chosen = g_list_prepend(chosen, record);
                    }
                    webkit_website_data_manager_remove(
                        manager, removal->types, chosen, nullptr,
                        [](GObject*, GAsyncResult*, gpointer data) {
                            std::unique_ptr<Removal> removal(static_cast<Removal*>(data));
                            removal->side->cookieDone();
                            if (removal->done) DispatchQueue::main().async(std::move(removal->done));
                        },
                        removal);
                    // `chosen` borrows its records from `list`. Here its links alone are freed;
                    // the records go with `list` on the next line, and freeing them twice would
                    // corrupt the heap.
                    g_list_free(chosen);
                    g_list_free_full(list, reinterpret_cast<GDestroyNotify>(webkit_website_data_unref));
                },
                removal);
        });
    }

private:
    // The shared path of adding and deleting. The count goes up before the engine is asked and
    // comes down in the callback, so a load posted after a cookie change starts once the cookie is
    // in the jar.
    void change(const WKHTTPCookie& cookie, bool add, std::function<void()> done) {
        EngineThread::shared().post([side = side_, cookie, add, done = std::move(done)]() mutable {
            auto* manager = webkit_web_context_get_cookie_manager(side->context);
            SoupCookie* soup = soupCookie(cookie);
            ++side->pendingCookies;
            struct Change {
                std::shared_ptr<ContextSide> side;
                std::function<void()> done;
            };
            auto* change = new Change{side, std::move(done)};
            // Captures nothing, so that it converts to the C callback type both calls below take.
            // The result is not looked at: `done` tells that the engine has finished with the
            // cookie, not that it took it.
            const auto finished = [](GObject*, GAsyncResult*, gpointer data) {
                std::unique_ptr<Change> change(static_cast<Change*>(data));
                // The count comes down before `done` is queued, so loads that waited start on this
                // thread without waiting for the main queue.
                change->side->cookieDone();
                if (change->done) DispatchQueue::main().async(std::move(change->done));
            };
            if (add) {
                webkit_cookie_manager_add_cookie(manager, soup, nullptr, finished, change);
            } else {
                webkit_cookie_manager_delete_cookie(manager, soup, nullptr, finished, change);
            }
            soup_cookie_free(soup);
        });
    }

    std::shared_ptr<ContextSide> side_;
};

// --- Pages ---

// The main queue's side of a page: the web view it reports to.
struct PageLink {
    // Used in tasks on the main queue, not by the engine's thread, so frameMutex does not cover
    // it. ~SystemPage() sets it to null while the PageSide may still hold the link, so each task
    // has to test it first.
    WKPageEngineClient* client = nullptr;
    // The newest frame not yet shown, and whether a task carries it to the main queue.
    std::mutex frameMutex;
    std::optional<WKPageFrame> frame;
    bool framePosted = false;
};

// The page's own script side, in the main frame only. The page's world gets
// `window.nativeBridge.call(method, argument, callback)` and the message
// handlers' `window.webkit.messageHandlers.NAME.postMessage(body)`; both
// hand their call to a script of the program's own world, which the page
// cannot reach and no inner frame gets, by an event on the document (an
// inner frame of another site cannot reach the document). That script
// alone posts to the native side, with the page's address.
std::string pageWorldScript(const std::string& token) {
    // Both events carry JSON text, so no script object passes between the two worlds. A call gets
    // the next number, and its callback stays in `waiting` until a reply with `complete` set, so
    // one call may be answered several times. An argument left out is sent as null, because JSON
    // drops undefined members: call('x') sends
    // {"kind":"call","id":1,"method":"x","argument":null}. Any name read from messageHandlers
    // gives an object with postMessage; whether someone handles it is not known here.
    return R"JS((function () {
  var callEvent = 'nb-call-)JS" +
           token + R"JS(', replyEvent = 'nb-reply-)JS" + token + R"JS(';
  var next = 1, waiting = {};
  function send(payload) {
    document.dispatchEvent(new CustomEvent(callEvent, {detail: JSON.stringify(payload)}));
  }
  document.addEventListener(replyEvent, function (event) {
    if (typeof event.detail !== 'string') return;
    var reply = JSON.parse(event.detail), callback = waiting[reply.id];
    if (!callback) return;
    if (reply.complete) delete waiting[reply.id];
    callback(reply.result, reply.complete);
  });
  window.nativeBridge = {
    call: function (method, argument, callback) {
      var id = next++;
      if (typeof callback === 'function') waiting[id] = callback;
      send({kind: 'call', id: id, method: String(method), argument: argument === undefined ? null : argument});
    }
  };
  window.webkit = {messageHandlers: new Proxy({}, {
    get: function (target, name) {
      return {postMessage: function (body) {
        send({kind: 'message', name: String(name), body: body === undefined ? null : body});
      }};
    }
  })};
})();)JS";
}

std::string programWorldScript(const std::string& token) {
    // post() writes href itself, over anything the page put under that name, and scriptMessage()
    // relies on this. The click listener runs in the capture phase, before handlers on the link
    // itself, and skips targets that would open another window; _top and _parent mean the page
    // itself in a main frame. The reported address lets decide() tell the navigation as the main
    // frame's. The reply function drops an answer meant for a document of another origin.
    return R"JS((function () {
  var callEvent = 'nb-call-)JS" +
           token + R"JS(', replyEvent = 'nb-reply-)JS" + token + R"JS(';
  var post = function (payload) {
    payload.href = location.href;
    window.webkit.messageHandlers.nativebridge.postMessage(JSON.stringify(payload));
  };
  document.addEventListener(callEvent, function (event) {
    if (typeof event.detail !== 'string') return;
    var payload;
    try { payload = JSON.parse(event.detail); } catch (e) { return; }
    post(payload);
  });
  // A link of the main frame's page followed: its navigation is the main frame's.
  document.addEventListener('click', function (event) {
    var link = event.target && event.target.closest ? event.target.closest('a[href]') : null;
    if (!link) return;
    var target = (link.getAttribute('target') || '').toLowerCase();
    if (target && target !== '_self' && target !== '_top' && target !== '_parent') return;
    post({kind: 'link', url: link.href});
  }, true);
  window.__nativeBridgeReply = function (reply) {
    if (reply.origin !== location.origin) return;
    document.dispatchEvent(new CustomEvent(replyEvent, {detail: JSON.stringify(reply)}));
  };
})();)JS";
}

// The world's name has to be the same for the script, its message handler, the frame guard and the
// replies: __nativeBridgeReply and the handler exist in this world and not in the page's.
constexpr const char* kProgramWorld = "nativebridge";

// Every frame's first script, in the program's world: a frame inside the
// page whose origin no navigation was allowed scripts for gets a policy
// that runs none, before any script of its own (the engine has no switch of
// scripts per frame). A policy once given stays with the document.
std::string frameGuardScript(const std::set<std::string>& origins) {
    // The origins are written as a JSON array, which takes care of quoting, and compared as text
    // with location.origin; they must therefore have the form scriptOrigin() gives. With an empty
    // set the array is [] and every inner frame gets the policy. A frame without an origin of its
    // own reports "null", which is not in the list either.
    Value::Array allowed;
    for (const auto& origin : origins) allowed.emplace_back(origin);
    return R"JS((function () {
  if (window === window.top) return;
  var allowed = )JS" +
           json::serialize(Value(std::move(allowed))) + R"JS(;
  if (allowed.indexOf(location.origin) >= 0) return;
  var root = document.documentElement;
  if (!root) return;
  var head = document.createElement('head'), policy = document.createElement('meta');
  policy.httpEquiv = 'Content-Security-Policy';
  policy.content = "script-src 'none'; object-src 'none'";
  head.appendChild(policy);
  root.insertBefore(head, root.firstChild);
  head.remove();
})();)JS";
}

// An address's origin as a page's `location.origin` writes it; none without a host.
std::string scriptOrigin(const std::string& url) {
    const auto origin = WKSecurityOrigin::of(url);
    if (origin.host.empty()) return {};
    const bool defaultPort = origin.port == 0 || (origin.protocol == "http" && origin.port == 80) ||
                             (origin.protocol == "https" && origin.port == 443);
    return origin.protocol + "://" + origin.host + (defaultPort ? "" : ":" + std::to_string(origin.port));
}


NetworkError engineError(const GError* error) {
    if (!error) return makeNetworkError(NetworkErrorCode::Unknown);
    // Unknown is the answer for domains not handled below, and failed() relies on it: a load that
    // ended because a policy refused it arrives in such a domain, and Unknown together with
    // ignoredMain_ marks it as refused by the program.
    NetworkError out = makeNetworkError(NetworkErrorCode::Unknown);
    if (error->domain == WEBKIT_NETWORK_ERROR) {
        switch (error->code) {
            case WEBKIT_NETWORK_ERROR_CANCELLED:
                out = makeNetworkError(NetworkErrorCode::Cancelled);
                break;
            case WEBKIT_NETWORK_ERROR_UNKNOWN_PROTOCOL:
                out = makeNetworkError(NetworkErrorCode::UnsupportedURL);
                break;
            case WEBKIT_NETWORK_ERROR_FILE_DOES_NOT_EXIST:
                out = makeNetworkError(NetworkErrorCode::BadURL);
                break;
            default:
                // Covers the remaining codes of the network domain, general transport failures
                // among them.
                out = makeNetworkError(NetworkErrorCode::CannotConnectToHost);
                break;
        }
    } else if (error->domain == G_RESOLVER_ERROR) {
        out = makeNetworkError(NetworkErrorCode::CannotFindHost);
    } else if (error->domain == G_IO_ERROR) {
        out = makeNetworkError(error->code == G_IO_ERROR_TIMED_OUT ? NetworkErrorCode::TimedOut
                                                                   : NetworkErrorCode::CannotConnectToHost);
    }
    // The engine's own text replaces the default message, if it has one; the code chosen above
    // stays.
    if (error->message && *error->message) out.message = error->message;
    return out;
}

// The engine thread's side of a page.
class PageSide : public std::enable_shared_from_this<PageSide> {
public:
    // Holds on to the two sides and makes no engine object. The signal handlers installed by
    // open() use weak_from_this(), which works once a shared_ptr owns the page.
    PageSide(std::shared_ptr<PageLink> link, std::shared_ptr<ContextSide> context)
        : link_(std::move(link)), context_(std::move(context)) {}

    void open() {
        keepDescriptorsFromTheEngine();
        // One table for all pages. The backend keeps a pointer to it, so it has to be static. Just
        // the slot for shared-memory buffers is filled, since that is how the backend was
        // initialised.
        static const wpe_view_backend_exportable_fdo_client client = {
            nullptr, nullptr,
            [](void* data, wpe_fdo_shm_exported_buffer* buffer) {
                auto* backend = static_cast<Backend*>(data);
                // The view outlives its page by a short while and may still draw. Such a frame has
                // nobody to show it, but its buffer must go back to the engine all the same.
                if (backend->page) {
                    backend->page->exported(buffer);
                    return;
                }
                wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(backend->exportable, buffer);
            },
            nullptr, nullptr};
        // The exportable needs its data pointer when it is created, and the Backend needs the
        // exportable, so the second field is filled in afterwards. It is an object of its own
        // because it has to last as long as the engine's view, which is longer than the page.
        backend_ = new Backend{this, nullptr};
        // The size is in points and the scale turns it into pixels: 375 x 812 points at a scale of
        // 2 give frames of 750 x 1624 pixels.
        exportable_ = wpe_view_backend_exportable_fdo_create(&client, backend_, width_, height_);
        backend_->exportable = exportable_;
        auto* backend = wpe_view_backend_exportable_fdo_get_view_backend(exportable_);
        wpe_view_backend_dispatch_set_device_scale_factor(backend, kEngineScale);
        // The backend goes with the engine's view, whenever the engine lets it go.
        auto* viewBackend = webkit_web_view_backend_new(
            backend,
            [](gpointer data) {
                std::unique_ptr<Backend> backend(static_cast<Backend*>(data));
                wpe_view_backend_exportable_fdo_destroy(backend->exportable);
            },
            backend_);
        content_ = webkit_user_content_manager_new();
        const auto& token = EngineThread::shared().token();
        // Scripts injected at document start run before the page's own, so window.nativeBridge is
        // there when the page first looks for it. Both of these go into the top frame alone; the
        // null lists put no limit on addresses.
        auto* pageScript = webkit_user_script_new(pageWorldScript(token).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                  WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
        auto* ownScript = webkit_user_script_new_for_world(
            programWorldScript(token).c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kProgramWorld, nullptr, nullptr);
        webkit_user_content_manager_add_script(content_, pageScript);
        webkit_user_content_manager_add_script(content_, ownScript);
        webkit_user_script_unref(pageScript);
        webkit_user_script_unref(ownScript);
        // Put in before any load, with no origins yet, so that inner frames of the very first page
        // already meet the guard.
        installFrameGuard();
        // Connected before the handler is registered below, so that no message can arrive with
        // nobody listening. The part after "::" must equal the registered name and the one
        // programWorldScript() posts to. `this` is passed as a bare pointer, which is why the
        // destructor disconnects by it.
        g_signal_connect(content_, "script-message-received::nativebridge",
                         G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer data) {
                             static_cast<PageSide*>(data)->scriptMessage(result);
                         }),
                         this);
        webkit_user_content_manager_register_script_message_handler_in_world(content_, "nativebridge", kProgramWorld);
        // Backend, context and content manager can be given to a view only while it is being
        // constructed, so they are passed together here.
        view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "backend", viewBackend, "web-context",
                                             context_->context, "user-content-manager", content_, nullptr));
        // Dispatched again because the view has now registered itself with the backend; a value
        // dispatched earlier had no view to go to.
        wpe_view_backend_dispatch_set_device_scale_factor(backend, kEngineScale);
        // Fully transparent, so a page that paints no background leaves its frames see-through.
        WebKitColor clear{0, 0, 0, 0};
        webkit_web_view_set_background_color(view_, &clear);
        auto* settings = webkit_web_view_get_settings(view_);
        // Scripts start switched off, matching scriptsOn_, which starts as false. The two must
        // agree: applyScripts() compares with scriptsOn_ and skips the engine when nothing seems
        // to change.
        webkit_settings_set_enable_javascript(settings, FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        webkit_settings_set_enable_developer_extras(settings, FALSE);
        // A view that is not marked visible and in a window counts as hidden to the engine, which
        // then does not draw it. Focus is a separate state, set by focus().
        wpe_view_backend_add_activity_state(backend,
                                            wpe_view_activity_state_visible | wpe_view_activity_state_in_window);
        g_signal_connect(
            view_, "decide-policy",
            G_CALLBACK(+[](WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                           gpointer data) { return static_cast<PageSide*>(data)->decide(decision, type); }),
            this);
        g_signal_connect(view_, "load-changed", G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer data) {
                             static_cast<PageSide*>(data)->loadChanged(event);
                         }),
                         this);
        // Returning TRUE says the failure is dealt with; otherwise the engine would load an error
        // page of its own into the view. The same goes for the certificate handler below.
        g_signal_connect(view_, "load-failed",
                         G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar*, GError* error, gpointer data) {
                             static_cast<PageSide*>(data)->failed(engineError(error));
                             return TRUE;
                         }),
                         this);
        g_signal_connect(
            view_, "load-failed-with-tls-errors",
            G_CALLBACK(+[](WebKitWebView*, gchar*, GTlsCertificate*, GTlsCertificateFlags, gpointer data) {
                static_cast<PageSide*>(data)->failed(makeNetworkError(NetworkErrorCode::ServerCertificateUntrusted));
                return TRUE;
            }),
            this);
        // These fire often and several at a time. reportState() compares with the last report, so
        // the web view hears of real changes only.
        for (const char* property :
             {"notify::uri", "notify::title", "notify::estimated-load-progress", "notify::is-loading"})
            g_signal_connect(view_, property, G_CALLBACK(+[](GObject*, GParamSpec*, gpointer data) {
                                 static_cast<PageSide*>(data)->reportState();
                             }),
                             this);
        g_signal_connect(webkit_web_view_get_back_forward_list(view_), "changed",
                         G_CALLBACK(+[](WebKitBackForwardList*, WebKitBackForwardListItem*, gpointer, gpointer data) {
                             static_cast<PageSide*>(data)->reportState();
                         }),
                         this);
        // The process that renders the page is gone. The web view is told in the form of a lost
        // connection, by the same path as a failed load.
        g_signal_connect(
            view_, "web-process-terminated",
            G_CALLBACK(+[](WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
                static_cast<PageSide*>(data)->failed(makeNetworkError(NetworkErrorCode::NetworkConnectionLost));
            }),
            this);
    }

    ~PageSide() {
        // Comes first: from here on the frame callback no longer reaches this object and just
        // returns its buffers.
        if (backend_) backend_->page = nullptr;
        // Questions still open are answered with a refusal and their references given back, so
        // that the engine is not left waiting. An answer that comes later finds the weak pointer
        // empty and does nothing.
        for (auto& [id, decision] : decisions_) {
            webkit_policy_decision_ignore(decision.decision);
            g_object_unref(decision.decision);
        }
        // The handlers go before the view is stopped and closed, because these calls can raise
        // signals that would otherwise enter a half-destroyed page.
        if (content_) g_signal_handlers_disconnect_by_data(content_, this);
        if (frameGuard_) webkit_user_script_unref(frameGuard_);
        if (view_) {
            g_signal_handlers_disconnect_by_data(view_, this);
            g_signal_handlers_disconnect_by_data(webkit_web_view_get_back_forward_list(view_), this);
            // Its web process ends with it.
            webkit_web_view_stop_loading(view_);
            webkit_web_view_try_close(view_);
        }
        // Let go a moment later: the engine still handles what the page's
        // process sent before the close (its history list, say), and it must
        // find the view there.
        if (view_ || content_) {
            auto* source = g_timeout_source_new(kReleaseDelayMs);
            // The page's references to the two objects move into this pair and are given back by
            // the timer. When the view goes it takes its backend along, through the destroy
            // function set in open().
            auto* held = new std::pair<WebKitWebView*, WebKitUserContentManager*>(view_, content_);
            g_source_set_callback(
                source,
                [](gpointer data) -> gboolean {
                    std::unique_ptr<std::pair<WebKitWebView*, WebKitUserContentManager*>> objects(
                        static_cast<std::pair<WebKitWebView*, WebKitUserContentManager*>*>(data));
                    if (objects->first) g_object_unref(objects->first);
                    if (objects->second) g_object_unref(objects->second);
                    return G_SOURCE_REMOVE;
                },
                held, nullptr);
            // The destructor runs on the engine's thread, so the thread's default context is the
            // engine's. The context holds the source from here on, and the local reference is
            // dropped.
            g_source_attach(source, g_main_context_get_thread_default());
            g_source_unref(source);
        }
    }

    // --- Asked by the web view ---

    // Loads the program asks for, decided already.
    void load(const URLRequest& request, WKWebpagePreferences preferences) {
        // Waiting for the cookies makes the first request carry those the program set just before.
        // The page may close during the wait, hence the weak pointer.
        context_->whenCookiesSettled([weak = weak_from_this(), request, preferences] {
            auto self = weak.lock();
            if (!self) return;
            keepDescriptorsFromTheEngine();
            WebKitURIRequest* uri = webkit_uri_request_new(request.url.c_str());
            self->startDecided(webkit_uri_request_get_uri(uri), preferences);
            auto* headers = webkit_uri_request_get_http_headers(uri);
            // Cookies come from the store's jar, so a Cookie header of the request is left out,
            // whatever its case. The engine has no header list for addresses that are not HTTP, so
            // `headers` can be null.
            for (const auto& [name, value] : request.headers)
                if (lowerText(name) != "cookie" && headers)
                    soup_message_headers_append(headers, name.c_str(), value.c_str());
            webkit_web_view_load_request(self->view_, uri);
            g_object_unref(uri);
        });
    }

    void loadHTML(const std::string& html, const std::string& base, WKWebpagePreferences preferences) {
        context_->whenCookiesSettled([weak = weak_from_this(), html, base, preferences] {
            auto self = weak.lock();
            if (!self) return;
            keepDescriptorsFromTheEngine();
            self->startDecided(base, preferences);
            // Without a base the engine uses about:blank itself, so that address is passed as
            // null.
            webkit_web_view_load_html(self->view_, html.c_str(), base == "about:blank" ? nullptr : base.c_str());
        });
    }

    void stop() { webkit_web_view_stop_loading(view_); }
    void reload() {
        // The navigation is marked as the program's own so that decide() recognises it as the main
        // frame's. Unlike load(), the web view is still asked whether it may go ahead.
        expectProgramNavigation();
        webkit_web_view_reload(view_);
    }
    void goBack() {
        // Leaves before the mark is set. With no history there would be no navigation to use it
        // up, and the next unrelated one would be taken for the program's.
        if (!webkit_web_view_can_go_back(view_)) return;
        expectProgramNavigation();
        webkit_web_view_go_back(view_);
    }

    // The script runs in the page's own world. Its result travels as JSON: undefined, and values
    // JSON cannot express, come out as a default Value with no failure. When the script throws,
    // `done` gets the engine's message as the failure. An empty `done` is allowed.
    void evaluate(const std::string& script,
                  std::function<void(const Value&, const std::optional<std::string>&)> done) {
        auto* call = new std::function<void(const Value&, const std::optional<std::string>&)>(std::move(done));
        webkit_web_view_run_javascript(
            view_, script.c_str(), nullptr,
            [](GObject* object, GAsyncResult* result, gpointer data) {
                std::unique_ptr<std::function<void(const Value&, const std::optional<std::string>&)>> done(
                    static_cast<std::function<void(const Value&, const std::optional<std::string>&)>*>(data));
                GError* error = nullptr;
                WebKitJavascriptResult* answer =
                    webkit_web_view_run_javascript_finish(WEBKIT_WEB_VIEW(object), result, &error);
                Value value;
                std::optional<std::string> failure;
                if (answer) {
                    JSCValue* js = webkit_javascript_result_get_js_value(answer);
                    if (!jsc_value_is_undefined(js)) {
                        char* text = jsc_value_to_json(js, 0);
                        if (text) {
                            if (auto parsed = json::parse(text)) value = std::move(*parsed);
                            g_free(text);
                        }
                    }
                    webkit_javascript_result_unref(answer);
                } else {
                    failure = error && error->message ? error->message : "the script failed";
                }
                if (error) g_error_free(error);
                if (*done)
                    DispatchQueue::main().async([done = std::move(*done), value, failure] { done(value, failure); });
            },
            call);
    }

    // In points, like the size given at creation. width_ also serves exported() to work out the
    // scale of a picture, so it must follow the size the engine was told.
    void resize(int width, int height) {
        if (width == width_ && height == height_) return;
        width_ = width;
        height_ = height;
        wpe_view_backend_dispatch_set_size(wpe_view_backend_exportable_fdo_get_view_backend(exportable_), width,
                                           height);
    }

    void touch(WKPageEngine::TouchPhase phase, CGPoint point, int id) {
        const auto type = phase == WKPageEngine::TouchPhase::down     ? wpe_input_touch_event_type_down
                          : phase == WKPageEngine::TouchPhase::motion ? wpe_input_touch_event_type_motion
                                                                      : wpe_input_touch_event_type_up;
        // One time for the touch point and its event. Each call reports a single point, told apart
        // by its id; a point at 100.5 points is sent as pixel 201.
        const auto time = eventTime();
        // The engine reads touches in device pixels.
        wpe_input_touch_event_raw raw{type, time, id, static_cast<int32_t>(point.x * kEngineScale),
                                      static_cast<int32_t>(point.y * kEngineScale)};
        wpe_input_touch_event event{&raw, 1, type, id, time, 0};
        wpe_view_backend_dispatch_touch_event(wpe_view_backend_exportable_fdo_get_view_backend(exportable_), &event);
    }

    // A key is sent as pressed and released straight away, with the same modifiers on both events,
    // so the engine sees no key held down.
    void key(std::uint32_t keysym, std::uint32_t modifiers) {
        auto* backend = wpe_view_backend_exportable_fdo_get_view_backend(exportable_);
        wpe_input_keyboard_event down{eventTime(), keysym, 0, true, modifiers};
        wpe_view_backend_dispatch_keyboard_event(backend, &down);
        wpe_input_keyboard_event up{eventTime(), keysym, 0, false, modifiers};
        wpe_view_backend_dispatch_keyboard_event(backend, &up);
    }

    void focus(bool focused) {
        auto* backend = wpe_view_backend_exportable_fdo_get_view_backend(exportable_);
        if (focused) {
            wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_focused);
        } else {
            wpe_view_backend_remove_activity_state(backend, wpe_view_activity_state_focused);
        }
    }

    // --- Answers from the web view ---

    void answerAction(std::uint64_t id, WKNavigationActionPolicy policy, WKWebpagePreferences preferences) {
        // An id not in the map was answered before, and the second answer is dropped. The entry
        // leaves the map before the engine is told, so nothing can find a decision that is already
        // spent.
        auto it = decisions_.find(id);
        if (it == decisions_.end()) return;
        auto decision = it->second;
        decisions_.erase(it);
        if (policy == WKNavigationActionPolicy::allow) {
            if (decision.mainFrame) {
                // The setting must be in place before the engine goes on, because the new document
                // starts with it. It belongs to the main frame: allowing an inner frame adds to
                // the list of origins and leaves the switch alone. mainStarting_ tells
                // loadChanged() that this start has been decided and need not be asked about
                // again.
                applyScripts(preferences.allowsContentJavaScript);
                mainStarting_ = true;
            }
            // Before the frame's document can start: the engine takes the two in order.
            if (preferences.allowsContentJavaScript) allowFrameScripts(decision.url);
            webkit_policy_decision_use(decision.decision);
        } else {
            // Remembered for failed(): the engine reports a refused main-frame load as an error,
            // which the web view, having refused it, need not hear. Refusing an inner frame clears
            // the mark.
            ignoredMain_ = decision.mainFrame;
            webkit_policy_decision_ignore(decision.decision);
        }
        // Gives back the reference decide() took when it stored the question.
        g_object_unref(decision.decision);
    }

    void answerResponse(std::uint64_t id, WKNavigationResponsePolicy policy) {
        // As in answerAction(), an unknown id is ignored and the entry is removed first. Scripts
        // were settled when the navigation was decided, so none of that is touched here.
        auto it = decisions_.find(id);
        if (it == decisions_.end()) return;
        auto decision = it->second;
        decisions_.erase(it);
        if (policy == WKNavigationResponsePolicy::allow) {
            webkit_policy_decision_use(decision.decision);
        } else {
            webkit_policy_decision_ignore(decision.decision);
        }
        g_object_unref(decision.decision);
    }

    // Its second answer, once the engine started the navigation in the main frame.
    void answerMain(std::uint64_t generation, WKNavigationActionPolicy policy, WKWebpagePreferences preferences,
                    const std::string& url) {
        // navigations_ moves on with each start and redirect of the main frame, so an answer about
        // an earlier one is dropped instead of stopping its successor.
        if (generation != navigations_) return;
        if (policy != WKNavigationActionPolicy::allow) {
            ignoredMain_ = true;
            webkit_web_view_stop_loading(view_);
            return;
        }
        if (preferences.allowsContentJavaScript) allowFrameScripts(url);
        // The usual case: the load already runs with the right setting and goes on undisturbed.
        if (scriptsOn_ == preferences.allowsContentJavaScript) return;
        // The page would get scripts it may not have, or lack its own: it
        // starts again as the main frame's, with its own setting.
        restarting_ = true;
        webkit_web_view_stop_loading(view_);
        restarting_ = false;
        // Before the load, so that decide() finds the address in predecided_ and lets it through,
        // and loadChanged() finds mainStarting_ set. Without them the restarted load would be
        // asked about again and could restart without end.
        startDecided(url, preferences);
        webkit_web_view_load_uri(view_, url.c_str());
    }

    void reply(std::uint64_t generation, const std::string& script) {
        // Call numbers start at 1 again in each document. A late answer to call 1 of an earlier
        // page would otherwise reach the callback of call 1 in the present one.
        if (generation != documents_) return;
        webkit_web_view_run_javascript_in_world(view_, script.c_str(), kProgramWorld, nullptr, nullptr, nullptr);
    }

private:
    // A question put to the web view and not yet answered. It owns a reference to the engine's
    // decision, which answerAction(), answerResponse() or the destructor gives back.
    struct Decision {
        WebKitPolicyDecision* decision;
        bool mainFrame;
        std::string url;
    };

    void expectProgramNavigation() { programNavigation_ = true; }
    // The main frame's next navigation, to `url`, is decided: the engine's
    // question about it is answered without asking again.
    void startDecided(const std::string& url, WKWebpagePreferences preferences) {
        applyScripts(preferences.allowsContentJavaScript);
        if (preferences.allowsContentJavaScript) allowFrameScripts(url);
        predecided_ = url;
        // A reload or a step back that was still expected is overtaken by this load. Left set, the
        // mark would attach to some later navigation.
        programNavigation_ = false;
        mainStarting_ = true;
    }

    // Frames of this address's origin run their scripts from now on.
    void allowFrameScripts(const std::string& url) {
        // insert() tells whether the origin is new; a known one needs no new guard. Addresses
        // without a host have no origin to allow. Origins are added and not taken out again while
        // the page lives.
        const auto origin = scriptOrigin(url);
        if (origin.empty() || !scriptOrigins_.insert(origin).second) return;
        installFrameGuard();
    }

    void installFrameGuard() {
        // The list of origins is part of the script's text, so a change means taking the old
        // script out and adding a new one. The page keeps its own reference because removal needs
        // the very same object. Documents that have already started keep the guard they ran.
        if (frameGuard_) {
            webkit_user_content_manager_remove_script(content_, frameGuard_);
            webkit_user_script_unref(frameGuard_);
        }
        frameGuard_ = webkit_user_script_new_for_world(
            frameGuardScript(scriptOrigins_).c_str(), WEBKIT_USER_CONTENT_INJECT_ALL_FRAMES,
            WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kProgramWorld, nullptr, nullptr);
        webkit_user_content_manager_add_script(content_, frameGuard_);
    }

    void applyScripts(bool on) {
        // scriptsOn_ mirrors the engine's switch. This and the settings in open() are the two
        // places that may touch it.
        if (scriptsOn_ == on) return;
        scriptsOn_ = on;
        webkit_settings_set_enable_javascript(webkit_web_view_get_settings(view_), on);
    }

    WKFrameInfo mainFrame() const {
        // The view has no address before its first load; the frame then has an empty one.
        const char* uri = webkit_web_view_get_uri(view_);
        return WKFrameInfo::make(uri ? uri : "", true);
    }

    // Returning TRUE means the answer comes later, so the decision is kept with a reference under
    // a number. The question goes to the main queue, the answer comes back by post() with that
    // number and a weak pointer. If the web view is gone by then nobody answers, and the
    // destructor refuses what is still open.
    gboolean decide(WebKitPolicyDecision* decision, WebKitPolicyDecisionType type) {
        const auto id = nextDecision_++;
        if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
            auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
            auto* answer = webkit_response_policy_decision_get_response(response);
            WKNavigationResponse asked;
            asked.url = webkit_uri_response_get_uri(answer);
            asked.statusCode = static_cast<int>(webkit_uri_response_get_status_code(answer));
            const char* current = webkit_web_view_get_uri(view_);
            // The response does not say which frame it belongs to, so its address is compared with
            // the one the view shows at the moment.
            asked.isForMainFrame = current && asked.url == current;
            decisions_[id] = {WEBKIT_POLICY_DECISION(g_object_ref(decision)), asked.isForMainFrame, asked.url};
            const auto self = weak_from_this();
            toMain<PageLink>(link_, [asked, id, self](PageLink& link) {
                if (!link.client) return;
                link.client->engineDecidePolicyForResponse(asked, [id, self](WKNavigationResponsePolicy policy) {
                    EngineThread::shared().post([id, self, policy] {
                        if (auto page = self.lock()) page->answerResponse(id, policy);
                    });
                });
            });
            return TRUE;
        }
        auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
        auto* action = webkit_navigation_policy_decision_get_navigation_action(navigation);
        WKNavigationAction asked = describe(action);
        const std::string url = asked.request.url;
        bool main = false;
        if (type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            // The action does not tell the frame either, so the main frame is recognised by signs:
            // a reload or step back just asked for, or the address of a link the main frame's page
            // reported as clicked. Each sign is used up by one navigation. Anything else is first
            // asked about as an inner frame's, and if the main frame then starts loading,
            // askAgainAsMain() puts the question a second time.
            if (programNavigation_ && !webkit_navigation_action_is_redirect(action)) {
                main = true;
                programNavigation_ = false;
            } else if (!linkedMain_.empty() && linkedMain_ == url) {
                main = true;
                linkedMain_.clear();
            }
            asked.sourceFrame.isMainFrame = main;
            asked.targetFrame = WKFrameInfo::make(main ? url : mainFrame().url, main);
            if (!main) asked.targetFrame->isMainFrame = false;
        } else {
            // A request for a new window has no frame to go to, and the empty target says so.
            asked.targetFrame.reset();
            asked.sourceFrame.isMainFrame = false;
        }
        // Started again by the program after its first answer: decided already.
        if (!predecided_.empty() && predecided_ == url && !webkit_navigation_action_is_redirect(action) &&
            type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
            // Good for one question. A later navigation to the same address is asked about as
            // usual, as is a redirect of this one.
            predecided_.clear();
            webkit_policy_decision_use(decision);
            return TRUE;
        }
        decisions_[id] = {WEBKIT_POLICY_DECISION(g_object_ref(decision)), main, url};
        const auto self = weak_from_this();
        // Kept as a flag because the engine's type is gone from view once the work moves to the
        // main queue, where the two cases part.
        const bool window = type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION;
        toMain<PageLink>(link_, [asked, id, self, window](PageLink& link) {
            if (!link.client) return;
            if (window) {
                // The engine opens no window of its own: the web view is told.
                EngineThread::shared().post([id, self] {
                    if (auto page = self.lock()) page->answerAction(id, WKNavigationActionPolicy::cancel, {});
                });
                link.client->engineAskedForWindow(asked);
                return;
            }
            link.client->engineDecidePolicyForAction(
                asked, [id, self](WKNavigationActionPolicy policy, WKWebpagePreferences preferences) {
                    EngineThread::shared().post([id, self, policy, preferences] {
                        if (auto page = self.lock()) page->answerAction(id, policy, preferences);
                    });
                });
        });
        return TRUE;
    }

    WKNavigationAction describe(WebKitNavigationAction* action) const {
        WKNavigationAction asked;
        auto* request = webkit_navigation_action_get_request(action);
        asked.request.url = webkit_uri_request_get_uri(request);
        // A submitted form counts as a followed link. The source frame set at the end is a first
        // value that decide() corrects when the question is not the main frame's.
        switch (webkit_navigation_action_get_navigation_type(action)) {
            case WEBKIT_NAVIGATION_TYPE_LINK_CLICKED:
            case WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED:
                asked.navigationType = WKNavigationType::linkActivated;
                break;
            case WEBKIT_NAVIGATION_TYPE_BACK_FORWARD:
                asked.navigationType = WKNavigationType::backForward;
                break;
            case WEBKIT_NAVIGATION_TYPE_RELOAD:
                asked.navigationType = WKNavigationType::reload;
                break;
            default:
                asked.navigationType = WKNavigationType::other;
                break;
        }
        asked.sourceFrame = mainFrame();
        return asked;
    }

    void loadChanged(WebKitLoadEvent event) {
        // What the page is now reaches the web view before what happened to it.
        reportState();
        const char* uri = webkit_web_view_get_uri(view_);
        const std::string url = uri ? uri : "";
        switch (event) {
            case WEBKIT_LOAD_STARTED:
                // Makes answers from answerMain() that are still on their way count as late.
                ++navigations_;
                ignoredMain_ = false;
                toMain<PageLink>(link_, [](PageLink& link) {
                    if (link.client) link.client->engineDidStart();
                });
                // Set by a decision made for the main frame. If it is not set, the navigation was
                // let through as an inner frame's, for example when the page's script changed its
                // address, and has to be decided again with the main frame's rules.
                if (mainStarting_) {
                    mainStarting_ = false;
                } else {
                    askAgainAsMain(url);
                }
                break;
            case WEBKIT_LOAD_REDIRECTED:
                // The new address may be judged differently from the first, both for being allowed
                // and for scripts, so it is a navigation of its own and asked about again.
                ++navigations_;
                askAgainAsMain(url);
                break;
            case WEBKIT_LOAD_COMMITTED:
                // At this point the old document is replaced. Replies to its calls carry the
                // earlier number, and reply() drops them.
                ++documents_;
                break;
            case WEBKIT_LOAD_FINISHED:
                // The engine reports a finish after a failure as well. The mark set by failed()
                // keeps the web view from hearing both, and is cleared for the next load.
                if (!failedLoad_) {
                    toMain<PageLink>(link_, [](PageLink& link) {
                        if (link.client) link.client->engineDidFinish();
                    });
                }
                failedLoad_ = false;
                break;
        }
        reportState();
    }

    // A navigation first decided as an inner frame's turned out the main frame's.
    void askAgainAsMain(const std::string& url) {
        WKNavigationAction asked;
        asked.request.url = url;
        asked.navigationType = WKNavigationType::linkActivated;
        asked.sourceFrame = WKFrameInfo::make(url, true);
        asked.targetFrame = WKFrameInfo::make(url, true);
        // Taken now, while this navigation is the current one. By the time the answer is back
        // another may have begun, and answerMain() compares the two.
        const auto generation = navigations_;
        const auto self = weak_from_this();
        toMain<PageLink>(link_, [asked, generation, self, url](PageLink& link) {
            if (!link.client) return;
            link.client->engineDecidePolicyForAction(
                asked, [generation, self, url](WKNavigationActionPolicy policy, WKWebpagePreferences preferences) {
                    EngineThread::shared().post([generation, self, policy, preferences, url] {
                        if (auto page = self.lock()) page->answerMain(generation, policy, preferences, url);
                    });
                });
        });
    }

    void failed(NetworkError error) {
        // A load the program stopped to start again, or one it refused, ends quietly.
        if (restarting_) return;
        // Set before the quiet return below, so that a refused load is not reported as finished
        // either.
        failedLoad_ = true;
        if (ignoredMain_ && error.code == NetworkErrorCode::Unknown) return;
        toMain<PageLink>(link_, [error](PageLink& link) {
            if (link.client) link.client->engineDidFail(error);
        });
    }

    void reportState() {
        WKPageState state;
        const char* uri = webkit_web_view_get_uri(view_);
        const char* title = webkit_web_view_get_title(view_);
        state.url = uri ? uri : "";
        state.title = title ? title : "";
        state.loading = webkit_web_view_is_loading(view_);
        // While loading, the progress is at least 0.1, so a bar shows at once: an estimate of 0.03
        // is reported as 0.1. When nothing loads it is 1.
        state.progress = state.loading ? std::max(0.1, webkit_web_view_get_estimated_load_progress(view_)) : 1.0;
        state.canGoBack = webkit_web_view_can_go_back(view_);
        // Many signals lead here for the same change. Equal states stop at this line and cost no
        // task on the main queue.
        if (state == reported_) return;
        reported_ = state;
        toMain<PageLink>(link_, [state](PageLink& link) {
            if (link.client) link.client->engineStateChanged(state);
        });
    }

    // Takes what programWorldScript() posted: a JSON text holding an object. Anything else is
    // dropped without an answer. Three kinds come through: a clicked link, which is just noted, a
    // message, which expects no reply, and a call, which may be answered many times.
    void scriptMessage(WebKitJavascriptResult* result) {
        JSCValue* value = webkit_javascript_result_get_js_value(result);
        if (!jsc_value_is_string(value)) return;
        char* text = jsc_value_to_string(value);
        auto parsed = json::parse(text ? text : "");
        g_free(text);
        if (!parsed || !parsed->object()) return;
        const auto& payload = *parsed->object();
        const auto member = [&](const char* key) {
            // A member that is absent or not a string reads as empty, so the code below need not
            // tell the two apart.
            const auto* found = payload.find(key);
            return found && found->string() ? *found->string() : std::string();
        };
        const std::string kind = member("kind"), href = member("href");
        // Only the main frame's page has this world's script: its address is the page's.
        const char* current = webkit_web_view_get_uri(view_);
        // A message can still arrive after the view has moved on. If its origin differs from that
        // of the page now shown, it is dropped.
        if (!current || WKSecurityOrigin::of(href) != WKSecurityOrigin::of(current)) return;
        if (kind == "link") {
            // Used by decide() to recognise the navigation that follows the click. A later click
            // replaces it.
            linkedMain_ = member("url");
            return;
        }
        const auto* body = payload.find(kind == "message" ? "body" : "argument");
        if (kind == "message") {
            WKScriptMessage message{member("name"), body ? *body : Value(), href, true};
            toMain<PageLink>(link_, [message](PageLink& link) {
                if (link.client) link.client->engineReceivedMessage(message);
            });
            return;
        }
        if (kind != "call") return;
        const auto* id = payload.find("id");
        // Without a number there is no callback to reply to, so the call is not passed on.
        if (!id || !id->isNumber()) return;
        const double callId = id->toDouble();
        WKScriptCall call{member("method"), body ? *body : Value(), WKFrameInfo::make(href, true)};
        // The document the call came from, which reply() compares before it runs anything. The web
        // view's answer may come much later, or several times over.
        const auto generation = documents_;
        const auto self = weak_from_this();
        const auto origin = WKSecurityOrigin::of(href);
        std::string originText = origin.protocol + "://" + origin.host;
        if (origin.port) originText += ":" + std::to_string(origin.port);
        toMain<PageLink>(link_, [call, callId, generation, self, originText](PageLink& link) {
            if (!link.client) return;
            link.client->engineReceivedCall(
                call, [callId, generation, self, originText](const Value& result, bool complete) {
                    const Value reply(Value::Object{
                        {"id", callId}, {"result", result}, {"complete", complete}, {"origin", originText}});
                    // JSON text is a valid script expression, so the serialised reply is put
                    // straight into the call as its argument.
                    const std::string script = "window.__nativeBridgeReply(" + json::serialize(reply) + ")";
                    EngineThread::shared().post([self, generation, script] {
                        if (auto page = self.lock()) page->reply(generation, script);
                    });
                });
        });
    }

    // The engine's memory is lent until the buffer is released, so the picture is copied out here
    // on the engine's thread. At most one task at a time is queued to carry it to the main queue,
    // whatever the drawing speed.
    void exported(wpe_fdo_shm_exported_buffer* exported) {
        auto* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(exported);
        WKPageFrame frame;
        if (shm) {
            // Has to enclose every read of the buffer: the memory is shared with another process,
            // and between the two calls Wayland's library handles the case that its file was made
            // smaller meanwhile.
            wl_shm_buffer_begin_access(shm);
            CGBitmap bitmap;
            bitmap.width = wl_shm_buffer_get_width(shm);
            bitmap.height = wl_shm_buffer_get_height(shm);
            bitmap.stride = bitmap.width * 4;
            bitmap.format = CGBitmapFormat::argb32;
            const int stride = wl_shm_buffer_get_stride(shm);
            const auto* pixels = static_cast<const std::uint8_t*>(wl_shm_buffer_get_data(shm));
            bitmap.data.resize(static_cast<std::size_t>(bitmap.stride) * bitmap.height);
            // Copied row by row because the buffer's rows may be longer than width * 4 bytes,
            // while the picture's rows are packed.
            for (int y = 0; y < bitmap.height; ++y)
                std::memcpy(bitmap.data.data() + static_cast<std::size_t>(y) * bitmap.stride,
                            pixels + static_cast<std::size_t>(y) * stride, static_cast<std::size_t>(bitmap.stride));
            wl_shm_buffer_end_access(shm);
            frame.blank = isBlank(bitmap);
            // Worked out from the actual buffer, which may still have the former size just after a
            // resize: 750 pixels over 375 points give 2. A width of zero falls back to 1.
            const double scale = width_ > 0 ? static_cast<double>(bitmap.width) / width_ : 1.0;
            frame.image = UIImage::imageWithBitmap(std::move(bitmap), scale);
        }
        // Both calls are made even when there was nothing to copy. Without the release the engine
        // runs out of buffers, and without the completion it does not draw the next frame.
        // `pixels` must not be used after this.
        wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(exportable_, exported);
        wpe_view_backend_exportable_fdo_dispatch_frame_complete(exportable_);
        if (!frame.image) return;
        bool post = false;
        {
            std::lock_guard lock(link_->frameMutex);
            link_->frame = std::move(frame);
            // A task that is already queued will pick up whatever lies here when it runs. If three
            // frames arrive before the main queue gets to it, one task is posted and shows the
            // third.
            post = !link_->framePosted;
            link_->framePosted = true;
        }
        if (!post) return;
        toMain<PageLink>(link_, [](PageLink& link) {
            std::optional<WKPageFrame> latest;
            {
                // The frame is moved out under the lock and drawn without it, so the engine's
                // thread can store the next one meanwhile. The reset is needed because an optional
                // that was moved from still counts as filled.
                std::lock_guard lock(link.frameMutex);
                latest = std::move(link.frame);
                link.frame.reset();
                link.framePosted = false;
            }
            if (latest && link.client) link.client->engineDrew(*latest);
        });
    }

    // One colour all over, looked at on a grid of every fourth pixel.
    static bool isBlank(const CGBitmap& bitmap) {
        // An empty picture counts as blank. For 750 x 1624 pixels the grid has 188 x 406 points,
        // 76,328 reads instead of over a million, and the first pixel that differs ends the
        // search. A mark thinner than the grid can fall between the points.
        if (bitmap.width == 0 || bitmap.height == 0) return true;
        const auto pixel = [&](int x, int y) {
            std::uint32_t value;
            std::memcpy(&value, bitmap.data.data() + static_cast<std::size_t>(y) * bitmap.stride + x * 4, 4);
            return value;
        };
        const std::uint32_t first = pixel(0, 0);
        for (int y = 0; y < bitmap.height; y += 4)
            for (int x = 0; x < bitmap.width; x += 4)
                if (pixel(x, y) != first) return false;
        return true;
    }

    // What the backend's callbacks reach: the page, until it goes.
    struct Backend {
        // Set to null by ~PageSide(), while the object itself is deleted with the engine's view.
        // Both happen on the engine's thread, so the frame callback needs no lock to test it.
        PageSide* page;
        wpe_view_backend_exportable_fdo* exportable;
    };

    std::shared_ptr<PageLink> link_;
    std::shared_ptr<ContextSide> context_;
    // Belongs to the engine's view once open() has handed it over; the page uses it to clear its
    // own pointer and does not delete it.
    Backend* backend_ = nullptr;
    wpe_view_backend_exportable_fdo* exportable_ = nullptr;
    WebKitUserContentManager* content_ = nullptr;
    // The frames' guard, and the origins whose frames it lets run scripts.
    WebKitUserScript* frameGuard_ = nullptr;
    // In the form of location.origin. It grows as navigations with scripts are allowed, and each
    // new entry renews the guard.
    std::set<std::string> scriptOrigins_;
    WebKitWebView* view_ = nullptr;
    // In points. Used for the view made by open(), until the first resize().
    int width_ = 375, height_ = 812;
    bool scriptsOn_ = false;
    // Questions waiting for the web view, by the number given in decide(). Each entry holds a
    // reference to the engine's decision.
    std::map<std::uint64_t, Decision> decisions_;
    std::uint64_t nextDecision_ = 1;
    // The next navigation the engine asks about is the program's own.
    bool programNavigation_ = false;
    // The main frame's page was tapped on a link to this address.
    std::string linkedMain_;
    // The main frame starts a navigation decided as its own.
    bool mainStarting_ = false;
    // The address startDecided() has approved, in the spelling the engine uses. Empty when there
    // is none; decide() clears it at the first match.
    std::string predecided_;
    bool ignoredMain_ = false;
    bool restarting_ = false;
    bool failedLoad_ = false;
    // Main-frame navigations and documents so far: late answers for an
    // earlier one are dropped.
    std::uint64_t navigations_ = 0;
    std::uint64_t documents_ = 0;
    WKPageState reported_;
};

// Pages live on the engine's thread, by number.
std::map<std::uint64_t, std::shared_ptr<PageSide>>& pages() {
    // Never destroyed, as the engine's thread is never ended.
    static auto* all = new std::map<std::uint64_t, std::shared_ptr<PageSide>>;
    return *all;
}

// Named keys are matched by their position on the keyboard, the rest by the character they give
// without modifiers. Only a single byte qualifies: "a" gives a key, while "é", two bytes in UTF-8,
// gives 0. Zero means there is nothing to send, and pressKey() then stops.
std::uint32_t keysymOf(const UIKey& key) {
    switch (key.keyCode) {
        case UIKeyboardHIDUsage::keyboardReturnOrEnter:
            return WPE_KEY_Return;
        case UIKeyboardHIDUsage::keyboardDeleteOrBackspace:
            return WPE_KEY_BackSpace;
        case UIKeyboardHIDUsage::keyboardDeleteForward:
            return WPE_KEY_Delete;
        case UIKeyboardHIDUsage::keyboardSpacebar:
            return WPE_KEY_space;
        case UIKeyboardHIDUsage::keyboardHome:
            return WPE_KEY_Home;
        case UIKeyboardHIDUsage::keyboardEnd:
            return WPE_KEY_End;
        case UIKeyboardHIDUsage::keyboardPageUp:
            return WPE_KEY_Page_Up;
        case UIKeyboardHIDUsage::keyboardPageDown:
            return WPE_KEY_Page_Down;
        case UIKeyboardHIDUsage::keyboardRightArrow:
            return WPE_KEY_Right;
        case UIKeyboardHIDUsage::keyboardLeftArrow:
            return WPE_KEY_Left;
        case UIKeyboardHIDUsage::keyboardDownArrow:
            return WPE_KEY_Down;
        case UIKeyboardHIDUsage::keyboardUpArrow:
            return WPE_KEY_Up;
        default:
            break;
    }
    if (key.charactersIgnoringModifiers.size() == 1)
        return wpe_unicode_to_key_code(static_cast<unsigned char>(key.charactersIgnoringModifiers[0]));
    return 0;
}

std::uint32_t modifiersOf(const UIKey& key) {
    std::uint32_t out = 0;
    if (key.has(UIKeyModifierShift)) out |= wpe_input_keyboard_modifier_shift;
    if (key.has(UIKeyModifierControl)) out |= wpe_input_keyboard_modifier_control;
    if (key.has(UIKeyModifierAlternate)) out |= wpe_input_keyboard_modifier_alt;
    if (key.has(UIKeyModifierCommand)) out |= wpe_input_keyboard_modifier_meta;
    return out;
}

// Code points of UTF-8 text; a broken sequence is skipped.
std::vector<std::uint32_t> codePoints(const std::string& text) {
    // The top bits of the first byte give the length, and 0x7F >> length masks them off. For "é",
    // the bytes C3 A9: C3 >> 5 is 6, so the length is 2; C3 & 0x1F is 3, and (3 << 6) | 0x29 is
    // 0xE9.
    std::vector<std::uint32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // A stray continuation byte, or a sequence cut off by the end of the text, costs one byte,
        // and the search for a first byte goes on from the next. This also keeps the loop below
        // within the text.
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        std::uint32_t cp = length == 1 ? c : c & (0x7F >> length);
        for (int k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(cp);
        i += length;
    }
    return out;
}

// The program's handle on a page. It knows the page by number and not by pointer: the methods post
// work that looks the number up on the engine's thread, where the PageSide is made, used and
// destroyed. What comes back reaches the client through link_.
class SystemPage final : public WKPageEngine {
public:
    SystemPage(WKPageEngineClient& client, const std::shared_ptr<WKStoreEngine>& store)
        : link_(std::make_shared<PageLink>()), id_(nextId()) {
        link_->client = &client;
        auto system = std::dynamic_pointer_cast<SystemStore>(store);
        // A store of some other kind has no engine context to share, so the page gets a persistent
        // store of its own.
        if (!system) system = std::make_shared<SystemStore>(true);
        store_ = system;
        // Posted from the constructor, ahead of anything the methods can post, so their work finds
        // the page in the map.
        EngineThread::shared().post([id = id_, link = link_, context = system->side()] {
            auto page = std::make_shared<PageSide>(link, context);
            page->open();
            pages()[id] = std::move(page);
        });
    }
    ~SystemPage() override {
        // Cleared before the page is asked to go: tasks already waiting on the main queue then
        // find no client and do nothing. The job also holds the store, so that its context goes
        // after the page.
        link_->client = nullptr;
        EngineThread::shared().post([id = id_, store = store_] {
            // The view's process ends here, and the store's context after it.
            pages().erase(id);
        });
    }

    void load(const URLRequest& request, WKWebpagePreferences preferences) override {
        on([request, preferences](PageSide& page) { page.load(request, preferences); });
    }
    void loadHTML(const std::string& html, const std::string& baseURL, WKWebpagePreferences preferences) override {
        on([html, baseURL, preferences](PageSide& page) { page.loadHTML(html, baseURL, preferences); });
    }
    void stop() override {
        on([](PageSide& page) { page.stop(); });
    }
    void reload() override {
        on([](PageSide& page) { page.reload(); });
    }
    void goBack() override {
        on([](PageSide& page) { page.goBack(); });
    }
    void evaluate(const std::string& script,
                  std::function<void(const Value&, const std::optional<std::string>&)> done) override {
        on([script, done = std::move(done)](PageSide& page) mutable { page.evaluate(script, std::move(done)); });
    }
    void resize(CGSize size) override {
        // Rounded to the nearest whole point: 374.6 becomes 375. The plain cast would cut it to
        // 374.
        const int width = static_cast<int>(size.width + 0.5), height = static_cast<int>(size.height + 0.5);
        on([width, height](PageSide& page) { page.resize(width, height); });
    }
    void touch(TouchPhase phase, CGPoint point, int id) override {
        on([phase, point, id](PageSide& page) { page.touch(phase, point, id); });
    }
    // Each code point becomes one key press without modifiers; capitals and accented letters are
    // key values of their own.
    void typeText(const std::string& text) override {
        const auto points = codePoints(text);
        on([points](PageSide& page) {
            for (const auto cp : points) page.key(wpe_unicode_to_key_code(cp), 0);
        });
    }
    void pressKey(const UIKey& key) override {
        const auto keysym = keysymOf(key);
        if (keysym == 0) return;
        const auto modifiers = modifiersOf(key);
        on([keysym, modifiers](PageSide& page) { page.key(keysym, modifiers); });
    }
    void setFocused(bool focused) override {
        on([focused](PageSide& page) { page.focus(focused); });
    }

private:
    // Numbers are not used twice, so work still queued for a closed page cannot hit a newer one.
    static std::uint64_t nextId() {
        static std::atomic<std::uint64_t> next{1};
        return next++;
    }
    // If the page is gone, `work` is dropped without running. A `done` handed to evaluate() is not
    // called in that case.
    void on(std::function<void(PageSide&)> work) {
        EngineThread::shared().post([id = id_, work = std::move(work)] {
            if (auto it = pages().find(id); it != pages().end()) work(*it->second);
        });
    }

    std::shared_ptr<PageLink> link_;
    // Keeps the store for as long as the page handle, even if the program lets go of it.
    std::shared_ptr<SystemStore> store_;
    const std::uint64_t id_;
};

}  // namespace

// The client is kept by address and not owned, so it must outlive the returned page.
std::unique_ptr<WKPageEngine> WKPageEngines::makeSystemPage(WKPageEngineClient& client,
                                                            const std::shared_ptr<WKStoreEngine>& store) {
    return std::make_unique<SystemPage>(client, store);
}

// Returns before the context exists. The store can be used at once, because its methods queue
// behind the job that makes the context.
std::shared_ptr<WKStoreEngine> WKPageEngines::makeSystemStore(bool persistent) {
    return std::make_shared<SystemStore>(persistent);
}

}  // namespace platform

# Every outside library the system uses, found once here.
find_package(Threads REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json url)
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(PkgConfig REQUIRED)
pkg_check_modules(CAIRO REQUIRED IMPORTED_TARGET cairo)
pkg_check_modules(PANGO REQUIRED IMPORTED_TARGET pangocairo pangoft2 fontconfig)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
# SVG icons are recoloured element by element before rendering.
pkg_check_modules(LIBXML2 REQUIRED IMPORTED_TARGET libxml-2.0)
pkg_check_modules(ZXING REQUIRED IMPORTED_TARGET zxing)
pkg_check_modules(RLOTTIE REQUIRED IMPORTED_TARGET rlottie)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
# The public suffix list (with its data package), so a page cannot set a
# cookie for a whole registry such as "co.uk".
pkg_check_modules(PSL REQUIRED IMPORTED_TARGET libpsl)
# Wallet signatures: Keccak-256 (OpenSSL 3.0 has none) and secp256k1 key recovery.
pkg_check_modules(CRYPTOPP REQUIRED IMPORTED_TARGET libcrypto++)
pkg_check_modules(SECP256K1 REQUIRED IMPORTED_TARGET libsecp256k1)
# Upload photos are encoded with libjpeg directly, so an encoding can stop
# as soon as it is known to be too large.
pkg_check_modules(JPEG REQUIRED IMPORTED_TARGET libjpeg)
# Saved pictures are written with libpng directly, to choose each row's filter.
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
# The web view's engine: WPE WebKit, drawing into shared-memory frames of the
# exportable fdo backend (read as Wayland shm buffers).
pkg_check_modules(WPE REQUIRED IMPORTED_TARGET wpe-webkit-1.1 wpebackend-fdo-1.0 wayland-server)

if(TRADEHALL_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The screen audit's second reader: an OCR engine that knows nothing of the views.
  pkg_check_modules(TESSERACT REQUIRED IMPORTED_TARGET tesseract)
endif()
if(TRADEHALL_BUILD_BENCH)
  find_package(benchmark REQUIRED)
  # The identity photo's floor is one TurboJPEG call.
  pkg_check_modules(TURBOJPEG REQUIRED IMPORTED_TARGET libturbojpeg)
endif()

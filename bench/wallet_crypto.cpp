// The wallet's two crypto operations beside the libraries' bare calls:
// Keccak-256 of a signed login text, and recovery of the signer's public key
// from a recoverable signature of its digest.
#include <benchmark/benchmark.h>

#include <cryptopp/keccak.h>
#include <secp256k1.h>
#include <secp256k1_recovery.h>

#include <string>

#include "tradehall/account/wallet/ExDefaultCryptoProvider.hpp"

namespace {

// The literal is split after \x19 because a hex escape takes every hex digit that follows: joined
// up, the E of "Ethereum" would be read as part of the escape.
const std::string kLoginText =
    "\x19"
    "Ethereum Signed Message:\n31Login nonce: n3f9a0c2b7d1e4f58";

// Holds r and s apart, 32 bytes each, as the provider takes them; the floor joins them again into
// the library's 64-byte compact form.
struct SignedDigest {
    Tradehall::Bytes digest;
    Tradehall::Bytes r;
    Tradehall::Bytes s;
    int recid = 0;
};

// Key 1's signature of the digest of the login text.
SignedDigest signedDigest() {
    SignedDigest out;
    out.digest = Tradehall::ExDefaultCryptoProvider::keccak256(kLoginText);
    unsigned char key[32] = {0};
    // The key is a big-endian number, so setting the last byte makes it 1; all zeros would not be
    // a valid secret key.
    key[31] = 1;
    auto* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    secp256k1_ecdsa_recoverable_signature signature;
    // With no nonce function given, the library derives the nonce from key and digest, so both
    // recovery benchmarks work on the same signature.
    secp256k1_ecdsa_sign_recoverable(context, &signature, out.digest.data(), key, nullptr, nullptr);
    unsigned char compact[64];
    secp256k1_ecdsa_recoverable_signature_serialize_compact(context, compact, &out.recid, &signature);
    secp256k1_context_destroy(context);
    out.r.assign(compact, compact + 32);
    out.s.assign(compact + 32, compact + 64);
    return out;
}

void BM_FloorKeccak(benchmark::State& state) {
    unsigned char digest[32];
    for (auto _ : state) {
        // Made anew in each round, so the hash object's setup is timed along with the digest.
        CryptoPP::Keccak_256 hash;
        hash.CalculateDigest(digest, reinterpret_cast<const unsigned char*>(kLoginText.data()), kLoginText.size());
        benchmark::DoNotOptimize(digest);
    }
}
BENCHMARK(BM_FloorKeccak);

void BM_ProviderKeccak(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Tradehall::ExDefaultCryptoProvider::keccak256(kLoginText));
}
BENCHMARK(BM_ProviderKeccak);

void BM_FloorRecover(benchmark::State& state) {
    const auto signed_ = signedDigest();
    // Made once outside the loop, so the floor times parsing, recovery and serializing but not
    // context creation.
    auto* context = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    unsigned char compact[64];
    std::copy(signed_.r.begin(), signed_.r.end(), compact);
    std::copy(signed_.s.begin(), signed_.s.end(), compact + 32);
    for (auto _ : state) {
        secp256k1_ecdsa_recoverable_signature signature;
        secp256k1_ecdsa_recoverable_signature_parse_compact(context, &signature, compact, signed_.recid);
        secp256k1_pubkey key;
        if (!secp256k1_ecdsa_recover(context, &key, &signature, signed_.digest.data())) {
            state.SkipWithError("the signature did not recover");
            break;
        }
        unsigned char out[65];
        // Set again in each round because the call reads it as the room in `out` and overwrites it
        // with the length written: 65, a tag byte and two 32-byte coordinates.
        size_t length = sizeof out;
        secp256k1_ec_pubkey_serialize(context, out, &length, &key, SECP256K1_EC_UNCOMPRESSED);
        benchmark::DoNotOptimize(out);
    }
    secp256k1_context_destroy(context);
}
BENCHMARK(BM_FloorRecover);

void BM_ProviderRecover(benchmark::State& state) {
    const auto signed_ = signedDigest();
    // The recovery id is passed in Ethereum's form, offset by 27: id 0 gives 27 and id 1 gives 28.
    const auto v = static_cast<std::uint8_t>(27 + signed_.recid);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            Tradehall::ExDefaultCryptoProvider::recoverPublicKey(v, signed_.r, signed_.s, signed_.digest));
}
BENCHMARK(BM_ProviderRecover);

}  // namespace

BENCHMARK_MAIN();

// Names that one fixed FNV-1a hash of their characters cannot tell apart, as a
// file made to freeze a reader that indexes names by such a hash would hold them.
#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

inline uint32_t Fnv1a(uint32_t hash, char16_t c) {
    return (hash ^ c) * 16777619u;
}

// The 32-bit FNV-1a hash of a name's UTF-16 characters.
inline uint32_t Fnv1a(const QString& nombre) {
    uint32_t hash = 2166136261u;
    for (const QChar c : nombre)
        hash = Fnv1a(hash, c.unicode());
    return hash;
}

// 2^bloques names of 4 characters a block, all of one FNV-1a hash: each block is
// one of two that lead the hash from one state to the same next one, found by
// the birthday search among blocks of letters that lower case leaves as they are.
inline std::vector<QString> NombresQueChocan(int bloques) {
    QString letras = QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    for (char16_t c = 0xE0; c <= 0xFE; ++c)
        if (c != 0xF7)
            letras += QChar(c);
    const uint64_t n = uint64_t(letras.size());
    const auto bloque = [&](uint64_t codigo) {
        QString b;
        for (int i = 0; i < 4; ++i, codigo /= n)
            b += letras[qsizetype(codigo % n)];
        return b;
    };
    // About ten pairs of one hash among this many blocks drawn at random.
    constexpr size_t kBloques = 300000;
    uint64_t azar = 88172645463325252u;
    uint32_t estado = 2166136261u;
    std::vector<std::pair<QString, QString>> pares;
    std::vector<std::pair<uint32_t, uint64_t>> hashes(kBloques);
    for (int b = 0; b < bloques; ++b) {
        for (auto& [hash, codigo] : hashes) {
            azar ^= azar << 13;
            azar ^= azar >> 7;
            azar ^= azar << 17;
            codigo = azar % (n * n * n * n);
            hash = estado;
            for (uint64_t resto = codigo, i = 0; i < 4; ++i, resto /= n)
                hash = Fnv1a(hash, letras[qsizetype(resto % n)].unicode());
        }
        std::sort(hashes.begin(), hashes.end());
        const auto igual = std::adjacent_find(hashes.begin(), hashes.end(), [](auto a, auto b) {
            return a.first == b.first && a.second != b.second;
        });
        if (igual == hashes.end())
            return {};
        pares.emplace_back(bloque(igual->second), bloque((igual + 1)->second));
        estado = igual->first;
    }
    std::vector<QString> nombres;
    for (uint32_t elegidos = 0; elegidos < (uint32_t(1) << bloques); ++elegidos) {
        QString nombre;
        for (int b = 0; b < bloques; ++b)
            nombre += elegidos >> b & 1 ? pares[size_t(b)].second : pares[size_t(b)].first;
        nombres.push_back(nombre);
    }
    return nombres;
}
